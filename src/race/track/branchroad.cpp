/*
 * Diverts a mover onto the path named by roadname when it enters an enabled area. Competitors must
 * pass a random draw first, while other movers are sent without one, but only if actonplayer is
 * set.
 */
#include "race/track/branchroad.hpp"

#include <cmath>
#include <string>
#include <string_view>

#include "game.hpp"
#include "race/racer.hpp"
#include "race/track/track_declarations.hpp"

namespace race {

const platform::EntityDeclaration& Branchroad::Declaration() const {
  static const platform::EntityDeclaration d = AreaDeclaration(
      AreaProperties({{"factor", 1.0}, {"roadname", std::string()}, {"actonplayer", false}}),
      platform::kInit);
  return d;
}

int Branchroad::Event_Enter(platform::EntityHandle other, double, double) {
  if (!AreaEnabled()) return 0;
  const platform::PropertyTable& p = Properties();
  const std::string_view road = p.Text("roadname", "");
  if (road.empty()) return 0;
  const bool act_on_player = p.Flag("actonplayer", false);
  if (IsCompetitor(game_, other)) {
    // One chance in ten per tenth of factor, counted in whole tenths.
    const int n = game_.RandomInt(20000, 200000) % 10 + 1;
    // A factor of 0.25 gives 2.5, which rounds to 3, so draws 1 to 3 out of 10 pass. Factor 0
    // passes none and 1.0 passes all.
    const long chance = std::lround(p.Number("factor", 1) * 10);
    if (n <= chance && (act_on_player || !IsPlayerCar(game_, other)))
      m_entitySys->FollowPath(other, road, true);
    return 1;
  }
  if (act_on_player) m_entitySys->FollowPath(other, road, false);
  return 1;
}

}  // namespace race
