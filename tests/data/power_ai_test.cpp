// Wearing a pendant, and the AI cars' profile draw.

#include <gtest/gtest.h>

#include "support/game_fixture.hpp"

namespace {

using testing_support::Tables;

// Checks how a pendant id becomes a PowerEffect and how a draw from 1 to 10 picks a profile item
// from an AI row's weights. Effects a pendant does not give stay neutral, adding 0 or multiplying
// by 1. The last test queues random numbers in the fixture's bridge and passes them through the
// game's RandomInt into Draw.
TEST(PendantEffect, OnlyTheNamedFieldTakesEffect) {
  const auto& powers = Tables().exl_power_info;
  const data::PowerEffect tyre1 = powers.Effect(1);
  EXPECT_DOUBLE_EQ(tyre1.SlowGroundFactor(0.3), 0.8);
  EXPECT_DOUBLE_EQ(tyre1.SlowGroundFactor(0.95), 0.8);  // replaces, even a milder area
  EXPECT_EQ(tyre1.hp_add, 0);                           // the 0.5 is filler
  EXPECT_EQ(tyre1.gold_per_coin, 1);
  EXPECT_EQ(tyre1.missile_factor, 1);
  // A factor of 1 replaces the area's 0.3, so the ground no longer slows the car.
  EXPECT_DOUBLE_EQ(powers.Effect(2).SlowGroundFactor(0.3), 1);
  EXPECT_EQ(powers.Effect(3).gold_per_coin, 2);
  // This pendant has no ground effect, so the area's own factor comes back unchanged.
  EXPECT_DOUBLE_EQ(powers.Effect(3).SlowGroundFactor(0.3), 0.3);
  EXPECT_EQ(powers.Effect(4).hp_add, 20);
  EXPECT_EQ(powers.Effect(5).hp_add, 50);
  EXPECT_EQ(powers.Effect(6).missile_factor, 2);
  EXPECT_EQ(powers.Effect(6).gold_per_coin, 1);
  // Ids on either side of 1 to 6 give the neutral effect instead of failing.
  for (int none : {0, 7, -1}) {
    const data::PowerEffect e = powers.Effect(none);
    EXPECT_DOUBLE_EQ(e.SlowGroundFactor(0.4), 0.4) << none;
    EXPECT_EQ(e.hp_add, 0) << none;
    EXPECT_EQ(e.gold_per_coin, 1) << none;
    EXPECT_EQ(e.missile_factor, 1) << none;
  }
}

TEST(ProfileDraw, EachDrawPicksTheFirstItemReachingIt) {
  const auto& ai = Tables().exl_ai_info;
  // ai_1 = 0.5, 0.2, 0.2, 0.1, 0, 0.
  const int ai1[] = {0, 1, 1, 1, 1, 1, 2, 2, 3, 3, 4};
  // Entry 0 is padding so that p indexes the array directly. The weights add up to 5, 7, 9 and 10
  // tenths, so p = 6 passes the first sum and stops at item 2.
  for (int p = 1; p <= 10; ++p)
    EXPECT_EQ(ai.Draw(1, p), ai1[p]) << "p " << p;
  // ai_9 = 0.2, 0.1, 0.1, 0.3, 0.1, 0.2: boundaries fall exactly on whole tenths.
  const int ai9[] = {0, 1, 1, 2, 3, 4, 4, 4, 5, 6, 6};
  // The sums are 2, 3, 4, 7, 8 and 10 tenths. A sum landing just below its tenth would push p = 3
  // from item 2 to item 3.
  for (int p = 1; p <= 10; ++p)
    EXPECT_EQ(ai.Draw(9, p), ai9[p]) << "p " << p;
  // ai_7 skips the spinning top (weight 0) and ends on the transform.
  EXPECT_EQ(ai.Draw(7, 8), 4);
  EXPECT_EQ(ai.Draw(7, 9), 6);
  for (int p = 1; p <= 10; ++p) {
    EXPECT_EQ(ai.Draw(0, p), 0) << "ai_0 never uses a profile item";
    // Rows 1 to 9 give an item for every draw, so their weights must reach the full ten tenths.
    for (int n = 1; n <= 9; ++n)
      EXPECT_NE(ai.Draw(n, p), 0) << "ai_" << n << " p " << p;
  }
  // Row numbers outside the table give 0, the same answer as a row without items.
  EXPECT_EQ(ai.Draw(10, 1), 0);
  EXPECT_EQ(ai.Draw(-1, 1), 0);
}

TEST(ProfileDraw, ChanceInTenthsAgainstTheDraw) {
  // The first level's slot 1 has a chance of 0.2: draws 1 and 2 pass, 3 does not.
  const int chance = Tables().exl_level_data.Find(1, 1)->m_aiDifLevel[0];
  // The chance is held as whole tenths, so 0.2 is 2 and a draw passes when it is not above it.
  EXPECT_TRUE(data::AiTable::ChancePasses(chance, 1));
  EXPECT_TRUE(data::AiTable::ChancePasses(chance, 2));
  EXPECT_FALSE(data::AiTable::ChancePasses(chance, 3));
  EXPECT_FALSE(data::AiTable::ChancePasses(0, 1));
  EXPECT_TRUE(data::AiTable::ChancePasses(10, 10));
}

TEST(ProfileDraw, DrivenByTheGamesRandomSource) {
  testing_support::GameFixture f;
  // RandomInt(1, 10) turns these into 1, 10 and 6, used up in the order they were queued.
  for (double r : {0.0, 0.999, 0.5})
    f.bridge().QueueUniform(r);
  const auto& ai = f.game().tables.exl_ai_info;
  EXPECT_EQ(ai.Draw(1, f.game().RandomInt(1, 10)), 1);  // draw 1
  EXPECT_EQ(ai.Draw(1, f.game().RandomInt(1, 10)), 4);  // draw 10
  EXPECT_EQ(ai.Draw(1, f.game().RandomInt(1, 10)), 2);  // draw 6
}

}  // namespace
