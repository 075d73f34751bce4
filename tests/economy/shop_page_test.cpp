// The shop page: activation and refresh, tabs and pack buttons, the restore button,
// the shell's visibility codes and the back step.
#include <gtest/gtest.h>

#include "economy/shop_pages.hpp"
#include "race/pages/battle.hpp"
#include "race/pages/race_pages.hpp"
#include "race/pages/revive.hpp"
#include "support/shop_fixture.hpp"

namespace {

using ShopPage = testing_support::ShopTest;

// OpenShop takes the tab to show, here 4, while the top bar's button and a refresh from code both
// land on tab 3, whatever was up before.
TEST_F(ShopPage, EveryActivationAndRefreshStartsOnTheGiftTab) {
  shop().OpenShop(4);
  EXPECT_EQ(ShownTab(), 4);
  // Closing the top bar takes the shop down with it, so m_isopen falls without a call to the shop
  // itself.
  topbar().Close();
  EXPECT_FALSE(shop().m_isopen);
  OpenTopbar();
  Tap("topbar.btn_shop");
  EXPECT_TRUE(shop().m_isopen);
  EXPECT_EQ(shop().m_pageid, 3);
  EXPECT_EQ(ShownTab(), 3);
  Tap("shop.tag_shop_gold");
  EXPECT_EQ(ShownTab(), 2);
  // FromCode marks a refresh by the game's own code. It is accepted while the page is open and
  // moves the player from tab 2 back to 3.
  shop().EventActive(platform::FromCode{});
  EXPECT_EQ(ShownTab(), 3);
  // The UI system opening it again while it shows is refused.
  EXPECT_EQ(shop().EventActive(platform::Caller(*shop().m_object)), 0);
}

TEST_F(ShopPage, OnceOnlyPacksThatWereBoughtLeaveTheGiftList) {
  auto& pd = game().playerdata;
  // The flag's index is also the cell's index. Both flags are set, yet cell 0 stays and cell 2
  // goes, so the flag alone does not hide a pack.
  pd.m_gift_data[0] = 1;  // rebuyable
  pd.m_gift_data[2] = 1;  // once only
  shop().OpenShop(3);
  EXPECT_TRUE(Shows("shop.gift_cell[0]"));
  EXPECT_FALSE(Shows("shop.gift_cell[2]"));
  EXPECT_TRUE(Shows("shop.gift_cell[4]"));
  // Every racer owned: the racers' pack counts as bought.
  std::fill(pd.m_roles.begin(), pd.m_roles.end(), 1);
  // The test has written m_roles but not m_gift_data[4]. The refresh derives that flag from the
  // owned racers, then drops the cell.
  shop().EventActive(platform::FromCode{});
  EXPECT_EQ(pd.m_gift_data[4], 1);
  EXPECT_FALSE(Shows("shop.gift_cell[4]"));
  // Cells show the pack's name, price and icon.
  EXPECT_EQ(Node("shop.gift_cell[1].gift_name").symbol, "gift_7_name");
  EXPECT_EQ(Node("shop.gift_cell[1].gift_price").symbol, "rmb_8");
  EXPECT_EQ(Node("shop.gift_cell[1].gift_icon").symbol, "shop_libao_2");
}

TEST_F(ShopPage, ThePackPicturesBuyOnlyInTheShellsTouchMode) {
  struct Case {
    int tab;
    const char* picture;
    const char* price;
    const char* effect;  // the record line a purchase leaves
  };
  const Case cases[] = {
      {1, "shop.btn_shop_cry_2", "shop.btn_shop_cry_c_2", "IAPBuy 2"},
      {2, "shop.btn_shop_gold_3", "shop.btn_shop_gold_c_3", "IAPBuy 6"},
      {4, "shop.btn_shop_life_3", "shop.btn_shop_life_c_3", "IAPBuy 7"},
      {3, "shop.gift_cell[1].btn_show_info1", "shop.gift_cell[1].btn_shop_gift_1",
       "ui open shop_gift_info"},
  };
  for (int touch : {0, 1}) {
    game().ZvCtrl.touch = touch;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.picture) + " touch " + std::to_string(touch));
      shop().OpenShop(c.tab);
      Forget();
      Tap(c.picture);
      EXPECT_EQ(Recorded(c.effect).size(), touch > 0 ? 1u : 0u);
      if (ui().IsOpen("shop_gift_info")) ui().Close(*Page("shop_gift_info"));
      Tap(c.price);
      EXPECT_EQ(Recorded(c.effect).size(), 1u);
      if (ui().IsOpen("shop_gift_info")) ui().Close(*Page("shop_gift_info"));
    }
  }
  EXPECT_EQ(game().pages.shop.shop_gift_info.gift_id, 2);
}

TEST_F(ShopPage, PacksPricedInCrystalsPayInsideTheGame) {
  auto& pd = game().playerdata;
  // 60 crystals cover the whole test: 60 - 50 leaves 10, too few for a second gold pack but
  // exactly enough for the energy pack, which brings the count to 0.
  pd.m_crystal = 60;
  const int gold = pd.m_gold, energy = game().TiredData.m_tired;
  shop().OpenShop(2);
  Forget();
  Tap("shop.btn_shop_gold_c_2");  // 5000 gold for 50 crystals
  EXPECT_EQ(pd.m_crystal, 10);
  EXPECT_EQ(pd.m_gold, gold + 5000);
  EXPECT_EQ(Recorded("Save"), std::vector<std::string>{"Save"});
  Tap("shop.btn_shop_gold_c_2");  // short: the crystal tab, nothing granted
  EXPECT_EQ(pd.m_gold, gold + 5000);
  EXPECT_EQ(ShownTab(), 1);
  // A refused purchase must not save either. The earlier Save line was already taken by the check
  // above.
  EXPECT_TRUE(Recorded("Save").empty());
  shop().OpenShop(4);
  Tap("shop.btn_shop_life_c_2");  // 10 energy for 10 crystals, past the cap
  EXPECT_EQ(pd.m_crystal, 0);
  EXPECT_EQ(game().TiredData.m_tired, energy + 10);
  // The top bar follows the purchase at once. The figure before the slash may exceed the 15 after
  // it: a start at 15 would read 25/15.
  EXPECT_EQ(Node("topbar.st_life").text, std::to_string(energy + 10) + "/15");
  EXPECT_EQ(Recorded("Save"), std::vector<std::string>{"Save"});
  EXPECT_TRUE(Recorded("IAPBuy").empty());
}

// What one channel's shop should show. crystal_packs counts from the first pack, so 4 means packs
// 1 to 4 show and 5 is hidden; crystal_priced_gift is a pack id counted from 1.
struct ChannelCase {
  const char* channel;
  bool restore;
  int crystal_packs;
  int crystal_priced_gift;  // the one gift pack priced in crystals, 0 for none
};

class ShopChannels : public testing_support::ShopTest,
                     public ::testing::WithParamInterface<ChannelCase> {
 protected:
  // The channel goes to the fixture's constructor because it has to be chosen before the test body
  // opens the shop.
  ShopChannels() : ShopTest(GetParam().channel) {}
};

TEST_P(ShopChannels, TheRestoreButtonThePacksAndTheCrystalMarkFollowTheChannel) {
  shop().OpenShop(1);
  EXPECT_EQ(Shows("shop.btn_restored_shop"), GetParam().restore);
  // Picture and price button must vanish together, or a hidden pack could still be bought by the
  // part left showing.
  for (int n = 1; n <= 5; ++n) {
    EXPECT_EQ(Shows("shop.btn_shop_cry_" + std::to_string(n)), n <= GetParam().crystal_packs);
    EXPECT_EQ(Shows("shop.btn_shop_cry_c_" + std::to_string(n)), n <= GetParam().crystal_packs);
  }
  // Pack g sits in cell g - 1, so pack 4 is looked up in gift_cell[3]. A parameter of 0 matches no
  // g, which demands that all twelve marks are hidden.
  for (int g = 1; g <= 12; ++g)
    EXPECT_EQ(Shows("shop.gift_cell[" + std::to_string(g - 1) + "].gift_crystal_mark"),
              g == GetParam().crystal_priced_gift)
        << g;
  if (GetParam().restore) {
    Forget();
    Tap("shop.btn_restored_shop");
    // Restoring goes through the same shell call as buying, with 0 in place of a pack number.
    EXPECT_EQ(Recorded("IAPBuy"), std::vector<std::string>{"IAPBuy 0"});
  }
}

INSTANTIATE_TEST_SUITE_P(Channels, ShopChannels,
                         ::testing::Values(ChannelCase{"ios_zevo", true, 5, 0},
                                           ChannelCase{"android_zevo", false, 4, 4}));

TEST_F(ShopPage, TheShellHearsWhenTheShopShowsAndHides) {
  OpenTopbar();
  Forget();
  Tap("topbar.btn_shop");
  EXPECT_EQ(Recorded("SystemRequest"), std::vector<std::string>{"SystemRequest 200"});
  // The top bar's shop button is off while the shop shows and must come back on when it hides, or
  // the shop could not be reached from there again.
  EXPECT_FALSE(Node("topbar.btn_shop").IsInputEnabled());
  EXPECT_EQ(Node("topbar").symbol, "bg");
  // The key has to go down and up to make one back step, which closes the shop and returns the top
  // bar to main_page.
  ui().KeyDown(27);
  ui().KeyUp(27);
  EXPECT_EQ(Recorded("SystemRequest"), std::vector<std::string>{"SystemRequest 201"});
  EXPECT_TRUE(Node("topbar.btn_shop").IsInputEnabled());
  EXPECT_EQ(topbar().m_cur_page, Page("main_page"));
}

TEST_F(ShopPage, TheBackStepOutsideARaceShowsTheBackPageInTheTopBar) {
  OpenTopbar("item_shop");
  shop().OpenShop(1);
  Tap("shop.btn_back");  // the page before the shop
  EXPECT_EQ(topbar().m_cur_page, Page("item_shop"));
  EXPECT_FALSE(shop().m_isopen);
  shop().OpenShop(1);
  // Set after OpenShop, because opening picks a back page itself, as the item_shop step above
  // shows.
  shop().SetBackPage(std::monostate{});
  Tap("shop.btn_back");  // none: the hub
  EXPECT_EQ(topbar().m_cur_page, Page("main_page"));
  // The racer shop opens the shop page itself and names its own page.
  topbar().ShowPage("role");
  ui().OpenWindow("shop");
  shop().SetBackPage(std::string("role"));
  Tap("shop.btn_back");
  EXPECT_FALSE(ui().IsOpen("shop"));
  EXPECT_TRUE(ui().IsOpen("role"));
  EXPECT_EQ(topbar().m_cur_page, Page("role"));
  EXPECT_TRUE(topbar().IsOpen());
}

TEST_F(ShopPage, TheBackStepIntoARaceResumesItReturnsToReviveOrShowsTheItemShop) {
  struct Case {
    bool back_page;
    bool revive;
    bool topbar_open;  // after the back step
    bool paused;
  };
  // Under the revive page the race stays paused, with or without a back page.
  const Case cases[] = {{false, false, false, false},
                        {false, true, false, true},
                        {true, true, false, true},
                        {true, false, true, true}};
  race::Battle& battle = game().pages.race.battle;
  // The HUD beneath the shop shows the item of slot 1; each case equips another item, so a
  // refresh of the icons shows as a new symbol.
  ui().OpenWindow("battle");
  const host::UiNode* icon = ui().FindByPath("battle.battle_daoju1.btn_battle_item_1.item_icon_1");
  ASSERT_NE(icon, nullptr);
  int item = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.back_page) + " " + std::to_string(c.revive));
    battle.m_isopen = true;
    battle.PauseRace(race::Battle::Through::HudOnly);
    game().pages.race.revive.m_isopen = c.revive;
    game().Prop.m_equips = {++item, 0, 0};
    const std::string icon_before = icon->symbol;
    shop().OpenShop(2);
    if (!c.back_page) shop().SetBackPage(std::monostate{});
    if (c.back_page) shop().SetBackPage(std::string("main_page"));
    Forget();
    Tap("shop.btn_back");
    EXPECT_FALSE(shop().m_isopen);
    EXPECT_EQ(topbar().IsOpen(), c.topbar_open);
    EXPECT_EQ(battle.m_pause, c.paused);
    EXPECT_EQ(Recorded("Resume").size(), c.paused ? 0u : 1u);
    EXPECT_EQ(icon->symbol != icon_before, !c.topbar_open);
    if (c.topbar_open) {
      EXPECT_EQ(topbar().m_cur_page, Page("item_shop"));
      topbar().Close();
    }
  }
}

}  // namespace
