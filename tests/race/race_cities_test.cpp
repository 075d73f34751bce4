#include <gtest/gtest.h>

#include "race_fixture.hpp"

namespace {

using testing_support::RaceFixture;

// A whole race in each city: every car finishes its laps, and the race manager's outcome is
// set once the player's last lap closes. AI cars use items on their own: an AI draws an item
// at each cool-down and fires only what it holds, so a short race may launch nothing, but
// the five races together do.
TEST(RaceCities, EveryCityRacesToTheEnd) {
  const std::vector<std::pair<int, int>> levels = {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {3, 2}};
  bool launched = false;
  for (const auto& [main, secondary] : levels) {
    RaceFixture f;
    ASSERT_TRUE(f.Start(main, secondary));
    ASSERT_TRUE(f.UntilBegun()) << main << "_" << secondary;
    const data::LevelRow& row = *f.rm().CurrentRow();
    bool all = false;
    for (int frame = 0; frame < 60 * 600 && !all; ++frame) {
      f.Frames(1);
      launched = launched || !f.world().Projectiles().empty();
      all = true;
      for (auto car : f.rm().m_constcarlist)
        all = all && f.rm().CarOf(car)->m_bRaceEnd;
    }
    ASSERT_TRUE(all) << main << "_" << secondary;
    f.rm().EndRank();
    for (auto car : f.rm().m_constcarlist) {
      const race::Car& c = *f.rm().CarOf(car);
      if (f.game().entity_system.Car(car)->IsHidden()) continue;  // destroyed on the way
      EXPECT_EQ(c.m_round, std::min(row.m_maxRound, 3)) << f.world().Name(car);
      EXPECT_GT(c.m_racetime, 0);
    }
    EXPECT_TRUE(f.rm().m_winlose.has_value()) << main << "_" << secondary;
    EXPECT_TRUE(f.rm().m_aiatkstop);
    EXPECT_TRUE(f.game().ui.IsOpen("rank"));
    EXPECT_EQ(f.rm().m_ranks.size(), f.rm().m_constcarlist.size());
  }
  EXPECT_TRUE(launched);
}

}  // namespace
