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

namespace {

bool Spend(Game& game, int& balance, int amount, const char* what) {
  if (amount < 0) return false;
  if (amount > 0 && amount > balance) {
    game.log.Print(std::string("career: too few ") + what + ", the shop's tab is asked for");
    return false;
  }
  balance -= amount;
  return true;
}

}  // namespace

bool SpendCrystal(Game& game, int amount) {
  return Spend(game, game.playerdata.m_crystal, amount, "crystals");
}

bool SpendGold(Game& game, int amount) {
  return Spend(game, game.playerdata.m_gold, amount, "gold");
}

void OfferGifts(Game& game, const std::vector<int>& indexes) {
  std::string text = "career: gift offer";
  for (int i : indexes)
    text += " " + std::to_string(i);
  game.log.Print(text);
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
