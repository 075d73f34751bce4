/*
 * Starts the level's event graph directly when no listener overrides Dialogue.
 */
#include "race/race_events.hpp"

#include "race/level.hpp"

namespace race {

void RaceEvents::Dialogue(Level& level) {
  level.StartEventGraph();
}

}  // namespace race
