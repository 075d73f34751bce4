// Energy regeneration: the catch-up in one step against the point-by-point walk.
#include <gtest/gtest.h>

#include "support/game_fixture.hpp"

namespace {

// Runs Tick until it returns false, puts the same start state back and requires one CatchUp call
// to reach the same count and time. A point due exactly now already counts as due, and counts at
// or past the cap (20 and 25) still take at least one step.
TEST(EnergyRegen, TheCatchUpMatchesThePointByPointWalk) {
  testing_support::GameFixture f;
  state::Energy& energy = f.game().TiredData;
  const double now = 1798273800;
  const int cap = 20;
  for (int count : {0, 5, 19, 20, 25}) {
    // 599, 600 and 601 straddle one multiple of 600 seconds and 1199 and 1200 approach the next,
    // so a comparison off by one second would separate the two results.
    for (double ago : {0.0, 1.0, 599.0, 600.0, 601.0, 1199.0, 1200.0, 6000.0, 1e7}) {
      SCOPED_TRACE(std::to_string(count) + " due " + std::to_string(ago) + " s ago");
      energy.m_tired = count;
      energy.m_time = now - ago;
      int walked = 0;
      while (energy.Tick(now, cap))
        ++walked;
      const int walked_count = energy.m_tired;
      const double walked_time = energy.m_time;
      energy.m_tired = count;
      energy.m_time = now - ago;
      EXPECT_TRUE(energy.CatchUp(now, cap));
      EXPECT_EQ(energy.m_tired, walked_count);
      EXPECT_EQ(energy.m_time, walked_time);
      EXPECT_GE(walked, 1);
    }
  }
}

TEST(EnergyRegen, NothingComesWithoutAPendingPointOrBeforeItIsDue) {
  testing_support::GameFixture f;
  state::Energy& energy = f.game().TiredData;
  const double now = 1798273800;
  struct Case {
    double time;
    int infinite;
  };
  // A time of zero or below means no point is pending. The last case is 600 s overdue, so only
  // m_infinite holds it back.
  for (const Case& c :
       {Case{0, 0}, Case{-600, 0}, Case{now + 1, 0}, Case{1e300, 0}, Case{now - 600, 1}}) {
    energy.m_tired = 3;
    energy.m_time = c.time;
    energy.m_infinite = c.infinite;
    EXPECT_FALSE(energy.CatchUp(now, 20));
    EXPECT_FALSE(energy.Tick(now, 20));
    EXPECT_EQ(energy.m_tired, 3);
    EXPECT_EQ(energy.m_time, c.time);
  }
  // A due time saved far ahead counts down from a bounded number of seconds.
  energy.m_infinite = 0;
  energy.m_time = 1e300;
  EXPECT_EQ(energy.SecondsLeft(now), 1000000000000LL);
}

}  // namespace
