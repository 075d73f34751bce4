/*
 * Revises the path of movers other than competitors as they enter an enabled area. Competitors are
 * answered with 0 both on entering and on leaving, so the two events agree on whom the area
 * serves.
 */
#include "race/track/crossroad.hpp"

#include "race/racer.hpp"
#include "race/track/track_declarations.hpp"

namespace race {

const platform::EntityDeclaration& Crossroad::Declaration() const {
  static const platform::EntityDeclaration d =
      AreaDeclaration(AreaProperties({{"factor", 0.2}}), platform::kInit | platform::kUpdate);
  return d;
}

int Crossroad::Event_Enter(platform::EntityHandle other, double, double) {
  if (!AreaEnabled() || IsCompetitor(game_, other)) return 0;
  m_entitySys->RevisePath(other);
  return 1;
}

int Crossroad::Event_Leave(platform::EntityHandle other, double, double) {
  return LeaveOfOtherMovers(other);
}

}  // namespace race
