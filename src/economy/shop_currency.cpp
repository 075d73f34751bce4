// The shop's currency operations and its opening on a tab.
#include "core/saturating.hpp"
#include "economy/shop.hpp"
#include "game.hpp"
#include "ui/controls/radiobutton.hpp"
#include "ui/pages/shell_pages.hpp"

namespace economy {

namespace {

// Spending and granting meet in Change, which adds a signed delta to a balance in the player data
// and then shows the result in the top bar. Spend tests the amount first and, when the balance is
// short, opens the shop on the tab selling that currency instead of charging.
constexpr int kGoldTab = 2;
constexpr int kCrystalTab = 1;
constexpr int kEnergyTab = 4;

// Spends from a balance, or opens the shop on the tab that sells more of it.
bool Spend(Shop& shop, Game& game, int& balance, int amount, int tab, const char* what) {
  // Without this a negative amount would pass the balance test and be added: -50 would become a
  // delta of +50.
  if (amount < 0) {
    game.log.Print(std::string("shop: refused to spend a negative amount of ") + what);
    return false;
  }
  // A price of 0 is paid even from a negative balance.
  if (amount > balance && amount > 0) {
    shop.OpenShop(tab);
    return false;
  }
  if (tab == kGoldTab)
    shop.ChangeGold(-static_cast<long long>(amount));
  else
    shop.ChangeCrystal(-static_cast<long long>(amount));
  return true;
}

// The top bar is updated after the addition, so it shows the balance as held, even when the sum
// was cut off at the end of the range.
void Change(Game& game, int& balance, long long delta, int counter, const char* what) {
  if (core::AddSaturating(balance, delta))
    game.log.Print(std::string("shop: ") + what + " held at the end of its range");
  game.pages.shell.topbar.SetFontNum(counter, balance);
}

}  // namespace

bool Shop::SpendGold(int amount) {
  return Spend(*this, game, game.playerdata.m_gold, amount, kGoldTab, "gold");
}

bool Shop::SpendCrystal(int amount) {
  return Spend(*this, game, game.playerdata.m_crystal, amount, kCrystalTab, "crystals");
}

void Shop::ChangeGold(long long delta) {
  Change(game, game.playerdata.m_gold, delta, ui::Topbar::kGold, "gold");
}

void Shop::ChangeCrystal(long long delta) {
  Change(game, game.playerdata.m_crystal, delta, ui::Topbar::kCrystal, "crystals");
}

void Shop::InitAttribute() {
  // Each lookup has its own try, so one missing page leaves its pointer null and the other is
  // still found.
  for (auto [field, name] : {std::pair{&m_topbar, "topbar"}, std::pair{&m_battle, "battle"}}) {
    try {
      *field = &ui().GetPage(name);
    } catch (const platform::UiError& e) {
      game.log.Print(std::string("shop: ") + e.what());
    }
  }
}

void Shop::OpenShop(int tab) {
  if (tab < 1 || tab > kTabs) {
    game.log.Print("shop: no tab " + std::to_string(tab));
    return;
  }
  ui::Topbar& topbar = game.pages.shell.topbar;
  if (!m_isopen) {
    if (topbar.IsOpen()) {
      topbar.ShowPage("shop");
    } else {
      topbar.m_openpagename = "shop";
      topbar.Open();
    }
  }
  // Showing the page can fail, so m_isopen is read again before the tab is changed.
  if (!m_isopen) {
    game.log.Print("shop: could not be shown");
    return;
  }
  m_pageid = tab;
  ShowPanel();
  if (ui::Radiobutton* button = tabs[static_cast<std::size_t>(tab - 1)])
    button->SetCheck(true, true);
  // With the pop switch at 1, running short of crystals also brings up gift pack 1, because
  // SpendCrystal comes through here; the gold tab has no such offer.
  if (game.ZvCtrl.pop == 1 && tab == kCrystalTab) ShopGiftInfo(std::vector<int>{1});
  if (game.ZvCtrl.pop == 1 && tab == kEnergyTab) ShopGiftInfo(std::vector<int>{2});
}

}  // namespace economy
