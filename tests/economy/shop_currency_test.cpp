// Spending and earning gold and crystals, and the shop a shortage opens.
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "support/shop_fixture.hpp"

namespace {

using Currency = testing_support::ShopTest;

// One spending attempt and its outcome. The flag picks the currency and with it the tab a shortage
// opens: 2 for gold, 1 for crystals.
struct SpendCase {
  bool gold;
  int balance;
  int amount;
  bool paid;
  int left;
  int tab;  // the shop's tab after the call, 0 when it stays closed
};

TEST_F(Currency, SpendingPaysFromTheBalanceOrOpensTheShopOnItsTab) {
  // The exact balance is enough, and one less opens the shop. Zero can be paid even from -30,
  // while a negative amount is refused without opening anything.
  const SpendCase cases[] = {
      {true, 150, 150, true, 0, 0}, {true, 149, 150, false, 149, 2}, {false, 30, 10, true, 20, 0},
      {false, 9, 10, false, 9, 1},  {true, 0, 0, true, 0, 0},        {false, -30, 0, true, -30, 0},
      {false, 5, -1, false, 5, 0},  {true, 5, -100, false, 5, 0},
  };
  for (const SpendCase& c : cases) {
    SCOPED_TRACE(std::string(c.gold ? "gold " : "crystal ") + std::to_string(c.balance) + " - " +
                 std::to_string(c.amount));
    // A shop left open by the row before would make the check for a closed shop fail.
    if (topbar().IsOpen()) topbar().Close();
    // A reference, so the later comparison reads what the call left behind.
    int& balance = c.gold ? game().playerdata.m_gold : game().playerdata.m_crystal;
    balance = c.balance;
    const bool paid = c.gold ? shop().SpendGold(c.amount) : shop().SpendCrystal(c.amount);
    EXPECT_EQ(paid, c.paid);
    EXPECT_EQ(balance, c.left);
    EXPECT_EQ(shop().m_isopen, c.tab != 0);
    if (c.tab != 0) {
      EXPECT_TRUE(topbar().IsOpen());
      EXPECT_EQ(shop().m_pageid, c.tab);
      EXPECT_EQ(ShownTab(), c.tab);
    }
  }
  EXPECT_TRUE(game().log.Contains("refused to spend a negative amount of crystals"));
  EXPECT_TRUE(game().log.Contains("refused to spend a negative amount of gold"));
}

TEST_F(Currency, AShortageWhileTheShopShowsSwitchesItsTabWithoutASecondOpening) {
  game().playerdata.m_crystal = 3;
  shop().OpenShop(3);
  ASSERT_EQ(ShownTab(), 3);
  // Drops the calls of the first opening, so the empty records below speak only of the shortage.
  Forget();
  EXPECT_FALSE(shop().SpendCrystal(4));
  EXPECT_EQ(game().playerdata.m_crystal, 3);
  EXPECT_EQ(ShownTab(), 1);
  EXPECT_EQ(Node("shop.tag_shop_cry").symbol, "tag_shop_cry_s");
  EXPECT_EQ(Node("shop.tag_shop_gift").symbol, "tag_shop_gift_n");
  EXPECT_TRUE(Recorded("ui open").empty());
  EXPECT_TRUE(Recorded("SystemRequest").empty());
}

TEST_F(Currency, AShortageOverAnotherHostedPageShowsTheShopThroughTheTopBar) {
  OpenTopbar();
  platform::Control* hub = Page("main_page");
  ASSERT_EQ(topbar().m_cur_page, hub);
  EXPECT_FALSE(shop().SpendGold(1000));
  EXPECT_TRUE(shop().m_isopen);
  EXPECT_EQ(topbar().m_cur_page, Page("shop"));
  EXPECT_EQ(topbar().m_before_page, hub);
  EXPECT_FALSE(ui().IsOpen("main_page"));
  EXPECT_EQ(ShownTab(), 2);
  // The shop goes back to the page it replaced.
  EXPECT_EQ(std::get<platform::Control*>(shop().m_backpage), hub);
}

TEST_F(Currency, EarningsStopAtTheTopOfTheRangeAndANegativeBalanceStays) {
  // The bar must be open because its gold and crystal texts are checked along with the balances.
  OpenTopbar();
  game().playerdata.m_gold = std::numeric_limits<int>::max() - 5;
  // Ten more would pass the top by 5, so the balance stops there instead of wrapping round.
  shop().ChangeGold(10);
  EXPECT_EQ(game().playerdata.m_gold, std::numeric_limits<int>::max());
  EXPECT_TRUE(game().log.Contains("gold held at the end of its range"));
  EXPECT_EQ(Node("topbar.st_gold").text, "2147483647");
  game().playerdata.m_crystal = 20;
  // 20 less 50 stays at -30: only the ends of the integer range limit a balance, not zero.
  shop().ChangeCrystal(-50);
  EXPECT_EQ(game().playerdata.m_crystal, -30);
  EXPECT_EQ(Node("topbar.st_cry").text, "-30");
  shop().ChangeCrystal(std::numeric_limits<int>::min());
  EXPECT_EQ(game().playerdata.m_crystal, std::numeric_limits<int>::min());
  // Nothing was saved: the caller saves its whole transaction.
  EXPECT_TRUE(Recorded("Save").empty());
}

}  // namespace
