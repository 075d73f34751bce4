#include "career/online/online_links.hpp"

#include <string>

#include "game.hpp"
#include "race/race_start.hpp"

namespace career {

void OpenTip(Game& game, int tip) {
  const std::string* symbol = game.tables.tips_symbol.Tip(tip);
  game.log.Print("tip " + std::to_string(tip) + " ", symbol ? *symbol : std::string("?"));
}

void StartRace(Game& game) {
  // The hub's race start closes the top bar before the race loads.
  game.pages.shell.topbar.Close();
  race::StartRaceScene(game);
}

}  // namespace career
