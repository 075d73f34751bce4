#include "career/career_links.hpp"

#include <string>

#include "game.hpp"

namespace career {

void ShowOnTopbar(Game& game, platform::Control* from, std::string_view page) {
  try {
    game.ui.OpenWindow(page);
    if (from != nullptr) game.ui.Close(*from);
  } catch (const platform::UiError& e) {
    game.log.Print(std::string("career: ") + e.what());
  }
}

void ShowTopbarBackground(Game& game, bool plain) {
  game.log.Print(std::string("career: top bar background ") + (plain ? "plain" : "showcase"));
}

bool SpendCrystal(Game& game, int amount) {
  int& crystals = game.playerdata.m_crystal;
  if (amount < 0) return false;
  if (amount > 0 && amount > crystals) {
    game.log.Print("career: too few crystals, the shop's crystal tab is asked for");
    return false;
  }
  crystals -= amount;
  return true;
}

void ShowTip(Game& game, int tip) {
  game.log.Print("career: tip " + std::to_string(tip));
  try {
    game.ui.OpenDialog("help_page");
  } catch (const platform::UiError& e) {
    game.log.Print(std::string("career: ") + e.what());
  }
}

void ShowMapPrizes(Game& game, int sequence, bool preview) {
  game.log.Print("career: prizes lucky_seq_" + std::to_string(sequence) +
                 (preview ? " shown" : " paid"));
  if (!preview) game.bridge.Save();
}

}  // namespace career
