/*
 * Rewards the player's car for entering an enabled jump area with a banner and one trophy count.
 * Other entrants change nothing and are answered with 1.
 */
#include "race/track/flying.hpp"

#include "race/racer.hpp"
#include "race/track/track_declarations.hpp"

namespace race {

namespace {
constexpr int kJumpBanner = 4;
constexpr int kFlyTrophy = 8;
}  // namespace

const platform::EntityDeclaration& Flying::Declaration() const {
  static const platform::EntityDeclaration d =
      AreaDeclaration(std::vector<platform::PropertyDecl>{}, platform::kInit | platform::kUpdate);
  return d;
}

int Flying::Event_Enter(platform::EntityHandle other, double, double) {
  if (!AreaEnabled()) return 0;
  if (!IsPlayerCar(game_, other)) return 1;
  if (Racer* racer = RacerOf(game_, other)) {
    racer->FontShow(kJumpBanner);
    racer->Trophy(kFlyTrophy, 1);
  }
  // The player's car is answered with 0 whether or not a racer was found for it.
  return 0;
}

int Flying::Event_Leave(platform::EntityHandle other, double, double) {
  return LeaveOfOtherMovers(other);
}

}  // namespace race
