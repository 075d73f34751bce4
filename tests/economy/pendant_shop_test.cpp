// The pendant shop takes a pendant's price in the currency of its row, and no other.

#include <gtest/gtest.h>

#include <string>

#include "game.hpp"
#include "support/scenario_session.hpp"

namespace {

// Buys four pendants through scripted taps, two priced in gold and two in crystals, each in a
// session of its own so that no purchase affects the next. The script earns enough of both
// currencies, selects the pendant and checks its price icon; the test then buys it and compares
// both balances.
TEST(PendantShop, APendantIsPaidInTheCurrencyOfItsPrice) {
  struct Case {
    int pendant;
    int gold, crystal;  // its price, as the power table has it
  };
  for (const Case& c : {Case{1, 2400, 0}, Case{3, 0, 120}, Case{4, 1800, 0}, Case{6, 0, 200}}) {
    SCOPED_TRACE(c.pendant);
    testing_support::ScenarioSession s;
    const std::string pendant = std::to_string(c.pendant);
    ASSERT_TRUE(
        s.Run("clock 2026-12-26 09:30:00 +01:00\nstart\nuntil page mainbox open 10\n"
              "set save tutorial1 = 1\nset save tutorial2 = 1\nearn gold 50000\n"
              "earn crystal 1000\nopen topbar\ncall topbar.ShowPage pendant_shop\n"
              "tap pendant_shop.btn_pendant_" +
              pendant + "\nexpect control pendant_shop.pendant_price_icon symbol " +
              (c.gold != 0 ? "img_gold" : "img_cry") + "\n"));
    const state::PlayerData& player = s.game().playerdata;
    // Copied after the earnings and before the purchase, because player refers to live data. The
    // price's zero is checked as well: pendant 3 must take 120 crystals and no gold.
    const int gold = player.m_gold, crystal = player.m_crystal;
    ASSERT_TRUE(
        s.Run("tap pendant_shop.btn_pendant_buy\nexpect control "
              "pendant_shop.btn_pendant_equip enabled\n"));
    EXPECT_EQ(gold - player.m_gold, c.gold);
    EXPECT_EQ(crystal - player.m_crystal, c.crystal);
    EXPECT_TRUE(s.Run("expect save extra_items" + pendant + " = 1\n"));
  }
}

}  // namespace
