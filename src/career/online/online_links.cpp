#include "career/online/online_links.hpp"

#include <string>

#include "game.hpp"
#include "race/race_start.hpp"

namespace career {

void OpenTip(Game& game, int tip) {
  game.pages.shell.helppage.ShowTip(tip, false);
}

void StartRace(Game& game) {
  // The hub's race start closes the top bar before the race loads.
  game.pages.shell.topbar.Close();
  race::StartRaceScene(game);
}

}  // namespace career
