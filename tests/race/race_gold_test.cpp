/*
 * Runs race::RaceGold over a table of inputs and compares the exact payout; each row carries its
 * whole input, so no fixture or call order is involved.
 */
#include "race/race_gold.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(RaceGold, PaysNewStarsARepeatWinsFifthAndNothingForALoss) {
  struct Case {
    const char* what;
    race::GoldInputs in;
    int gold;
  };
  // In the first row 2 new stars at 80 give 160, and (160 + 37 coins) * 1.4 = 275.8 is floored to
  // 275. A repeat win puts 80 / 5 = 16 in place of the 160.
  const std::vector<Case> cases = {
      {"first clear with 2 stars", {2, 0, 37, 80, 0.4, 0}, 275},
      {"repeat win adding no star", {2, 2, 37, 80, 0.4, 0}, 74},
      {"repeat win below the stored stars", {1, 3, 37, 80, 0.4, 0}, 74},
      {"improvement from 1 to 3 stars", {3, 1, 0, 80, 0, 0}, 160},
      {"a loss pays nothing, coins included", {0, 0, 50, 80, 0.4, 20}, 0},
      {"the title bonus after the racer's", {1, 0, 0, 100, 0.5, 20}, 180},
      {"a fifth of an odd gold per star is floored", {3, 3, 0, 33, 0, 0}, 6},
      {"a bonus not exact in binary does not floor one below", {1, 0, 0, 10, 0.1, 0}, 11},
      {"no level row: only the coins", {1, 0, 12, 0, 0, 0}, 12},
      {"negative coins count as none", {1, 1, -5, 0, 0, 0}, 0},
      {"gold past the wallet stops at its end", {3, 0, 0, 2000000000, 1, 0}, 2147483647},
  };
  for (const Case& c : cases)
    EXPECT_EQ(race::RaceGold(c.in), c.gold) << c.what;
}

}  // namespace
