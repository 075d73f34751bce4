#include "career/online/online_links.hpp"

#include <array>
#include <string>

#include "game.hpp"
#include "race/race_start.hpp"

namespace career {

namespace {

// The pages the top bar hosts on the online road; it shows one at a time.
constexpr std::array<std::string_view, 3> kHosted{"map_net", "race_page_net", "festival_net"};

bool TryOpen(Game& game, std::string_view page) {
  try {
    game.ui.OpenWindow(page);
    return true;
  } catch (const platform::UiError& e) {
    game.log.Print("page not opened: ", e.what());
    return false;
  }
}

}  // namespace

void TopBarShow(Game& game, std::string_view page) {
  for (std::string_view hosted : kHosted)
    if (hosted != page && game.ui.IsOpen(hosted)) game.ui.Close(game.ui.GetPage(hosted));
  game.log.Print("top bar shows ", page);
  if (!game.ui.IsOpen(page)) TryOpen(game, page);
}

void OpenTip(Game& game, int tip) {
  const std::string* symbol = game.tables.tips_symbol.Tip(tip);
  game.log.Print("tip " + std::to_string(tip) + " ", symbol ? *symbol : std::string("?"));
}

void ChangeGold(Game& game, int amount) {
  game.playerdata.m_gold += amount;
}

void ChangeCrystal(Game& game, int amount) {
  game.playerdata.m_crystal += amount;
}

bool SpendCrystal(Game& game, int amount) {
  if (game.playerdata.m_crystal < amount) {
    game.log.Print("shop opens on its crystal tab");
    return false;
  }
  game.playerdata.m_crystal -= amount;
  return true;
}

void StartRace(Game& game) {
  race::StartRaceScene(game);
}

}  // namespace career
