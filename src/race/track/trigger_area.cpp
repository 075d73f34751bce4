/*
 * Stores where an area stands and gives the shared answers to a mover leaving it.
 */
#include "race/track/trigger_area.hpp"

#include "race/racer.hpp"

namespace race {

void TriggerArea::Init(platform::EntityHandle self) {
  EntityBehaviour::Init(self);
  m_pos = m_entitySys->Position(self);
  m_forward = m_entitySys->Forward(self);
}

int TriggerArea::Event_Leave(platform::EntityHandle, double, double) {
  return AreaEnabled() ? 1 : 0;
}

int TriggerArea::LeaveOfOtherMovers(platform::EntityHandle other) const {
  // The test covers both conditions: a disabled area or a competitor gives 0.
  return !AreaEnabled() || IsCompetitor(game_, other) ? 0 : 1;
}

}  // namespace race
