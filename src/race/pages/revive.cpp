#include "race/pages/revive.hpp"

#include "game.hpp"

namespace race {

bool Revive::VedioEnd() {
  if (!game.ui.IsOpen("revive") || !on_video) {
    game.log.Print("revive video ignored: the revive page is not open");
    return false;
  }
  on_video();
  return true;
}

}  // namespace race
