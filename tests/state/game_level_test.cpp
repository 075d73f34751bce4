/*
 * Checks the level records: how many exist, how stars add up over maps, cups and race modes, and
 * what loading does with incomplete or impossible entries. Records are addressed by a main number
 * and a 1-based sub-level, with maps counted from 1 and cups from 100. The tests write stars
 * straight into the records that Find returns and then compare the totals computed from them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "support/game_fixture.hpp"

namespace {

TEST(GameLevel, RecordsForEveryMapLevelAndCupRound) {
  testing_support::GameFixture f;
  auto& gl = f.game().GameLevel;
  EXPECT_EQ(gl.GetLevelNum(), 78);
  // Three stars per record: 78 * 3 = 234. Map 6 ends at sub-level 18, so its share below is 18 * 3
  // = 54.
  EXPECT_EQ(gl.GetAllStars(), 234);
  EXPECT_EQ(gl.GetStars(), 0);
  EXPECT_EQ(gl.GetOverLevelNum(), 0);
  EXPECT_NE(gl.Find(6, 18), nullptr);
  EXPECT_EQ(gl.Find(6, 19), nullptr);
  EXPECT_EQ(gl.Find(200, 1), nullptr);
  EXPECT_EQ(gl.Find(0, 1), nullptr);
  EXPECT_EQ(gl.GetLevelAllStar(6).first, 54);
}

TEST(GameLevel, StarsClearAndCups) {
  testing_support::GameFixture f;
  auto& gl = f.game().GameLevel;
  for (int s = 1; s <= 5; ++s)
    gl.Find(1, s)->star = 2;
  EXPECT_TRUE(gl.LevelClear(1));
  gl.Find(1, 3)->star = 0;
  EXPECT_FALSE(gl.LevelClear(1));
  EXPECT_EQ(gl.GetLevelStars(1), 8);
  gl.Find(100, 3)->star = 1;
  gl.Find(101, 3)->star = 3;
  gl.Find(102, 2)->star = 3;
  // Only a starred third round completes a cup. Cups 100 and 101 have one and 102 stops at round
  // 2, so 2 of 6 gives 33, and counters[3] is 2 for the same reason.
  EXPECT_EQ(gl.GetCupPercent(), 33);
  state::LevelProgress::Counters counters{};
  // Map 1 holds 4 * 2 = 8 stars and the cups add 1 + 3 + 3, which makes 15 over 4 + 3 = 7 finished
  // levels.
  EXPECT_EQ(gl.GetStars(&counters), 15);
  EXPECT_EQ(counters[3], 2);
  EXPECT_EQ(gl.GetOverLevelNum(), 7);
}

// Item races, eliminations and duels with stars are counted apart; mode 2 nowhere.
TEST(GameLevel, StarCountersByRaceMode) {
  testing_support::GameFixture f;
  auto& g = f.game();
  std::map<int, std::pair<int, int>> first_of_mode;
  for (const auto& [main, list] : g.GameLevel.records)
    for (int s = 1; s <= static_cast<int>(list.size()); ++s)
      first_of_mode.try_emplace(g.tables.LevelMode(main, s), main, s);
  for (int mode : {1, 2, 3, 4}) {
    ASSERT_TRUE(first_of_mode.count(mode)) << "no level of mode " << mode;
    const auto [main, s] = first_of_mode[mode];
    g.GameLevel.Find(main, s)->star = 1;
  }
  state::LevelProgress::Counters counters{};
  EXPECT_EQ(g.GameLevel.GetStars(&counters), 4);
  // A chosen level that happens to be a cup's third round also raises the fourth counter. Which
  // levels are chosen depends on the tables, so the expected number is computed.
  const int cup_round_3 =
      static_cast<int>(std::count_if(first_of_mode.begin(), first_of_mode.end(), [](const auto& e) {
        return e.second.first >= 100 && e.second.second == 3;
      }));
  EXPECT_EQ(counters, (state::LevelProgress::Counters{1, 1, 1, cup_round_3}));
  const auto [stars, unlock] = g.GameLevel.GetLevelAllStar(2);
  EXPECT_EQ(stars, 21);
  EXPECT_EQ(unlock, g.tables.LevelUnlockCount(2));
}

TEST(GameLevel, ARecordWithoutItsStarKeyIsNotLoaded) {
  testing_support::GameFixture f;
  auto& gl = f.game().GameLevel;
  platform::SaveTable t;
  t.SetNumber("time_3_7", 40);
  t.SetNumber("first_3_7", 1);
  t.SetNumber("star_2_1", 2);
  t.SetNumber("first_2_1", 1);
  t.SetNumber("star_100_2", 9);  // no such star count
  gl.Load(t);
  // The star key decides whether a record is read at all, so the time and first values stored for
  // 3_7 are dropped with it.
  EXPECT_EQ(gl.Find(3, 7)->time, 0);
  EXPECT_EQ(gl.Find(3, 7)->first, 0);
  EXPECT_EQ(gl.Find(2, 1)->star, 2);
  EXPECT_EQ(gl.Find(2, 1)->first, 1);
  EXPECT_EQ(gl.Find(100, 2)->star, 0);
}

}  // namespace
