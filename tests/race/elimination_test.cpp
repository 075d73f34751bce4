/*
 * Plays level 104_1, a mode 3 race that removes the car in last place at fixed times, and checks
 * when cars leave, what can delay that and what the countdown shows. The lap limit is raised so
 * that laps do not end the race. A test that has to outlast a knock-out drives the player through
 * Ahead, which keeps it out of last place.
 */
#include <gtest/gtest.h>

#include <vector>

#include "host/ui_node.hpp"
#include "race/pages/race_pages.hpp"
#include "race_fixture.hpp"

namespace {

using testing_support::RaceFixture;

class Elimination : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(f.Start(104, 1));
    ASSERT_TRUE(f.UntilBegun());
    ASSERT_EQ(f.rm().m_mode, 3);
    f.rm().m_aiatkstop = true;
    // Nobody ends the race by its laps.
    f.rm().m_maxround = 99;
  }
  // A frame in which the player drives well ahead of the field.
  void Ahead() {
    // Set again before each frame, so a change made to the ratio during a frame does not last.
    f.Model("Player").SetSpeedUpRatio(3);
    f.Frames(1);
  }
  race::Battle& battle() { return f.game().pages.race.battle; }
  RaceFixture f;
};

TEST_F(Elimination, KnockOutsCountUnpausedTimeOnlyAndTheLastLeavesThePlayerTheWinner) {
  ASSERT_EQ(f.game().carlist.size(), 8u);
  std::vector<double> knockouts;
  double unpaused = 0;
  bool paused_once = false;
  // Ends when the HUD closes; the bound of 200 s only stops a race that never finishes, as the
  // last knock-out is due at 121 s.
  for (int frame = 0; frame < 60 * 200 && f.game().ui.IsOpen("battle"); ++frame) {
    // A pause in the middle of the second countdown freezes it for 5 s.
    if (!paused_once && unpaused >= 30) {
      battle().PauseRace(race::Battle::Through::HudOnly);
      // These 5 s are not added to unpaused. If the pause counted, the second knock-out would be
      // noted at 36 instead of 41.
      f.Frames(60 * 5);
      battle().ResumeRace(race::Battle::Through::HudOnly);
      paused_once = true;
    }
    const std::size_t before = f.game().carlist.size();
    Ahead();
    unpaused += RaceFixture::kDt;
    // Notes one time per frame in which the field shrinks, so two cars lost in one frame would
    // leave the list too short.
    if (f.game().carlist.size() < before) knockouts.push_back(unpaused);
  }
  // The first falls at 25 s and the rest 16 s apart: 25 + 6 * 16 = 121, seven knock-outs for eight
  // cars.
  const std::vector<double> expected = {25, 41, 57, 73, 89, 105, 121};
  ASSERT_EQ(knockouts.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_NEAR(knockouts[i], expected[i], 0.1) << i;
  EXPECT_EQ(f.game().carlist, std::vector<platform::EntityHandle>{f.Handle("Player")});
  EXPECT_EQ(f.rm().m_endcarlist.size(), 7u);
  EXPECT_FALSE(f.game().ui.IsOpen("battle"));
  EXPECT_TRUE(f.game().ui.IsOpen("rank"));
  EXPECT_FALSE(f.game().ui.IsOpen("battle_eliminated"));
  EXPECT_EQ(f.rm().m_winlose, true);
  for (platform::EntityHandle car : f.rm().m_endcarlist) {
    EXPECT_TRUE(f.rm().CarOf(car)->m_bRaceEnd);
    EXPECT_TRUE(f.world().CarModelOf(car)->IsHidden());
  }
}

TEST_F(Elimination, ADueKnockOutWaitsWhileTheLastCarHasEndedItsRace) {
  for (int i = 0; i < 60 * 24; ++i)
    Ahead();
  // The car in last place ends its race by itself just before the knock-out.
  platform::EntityHandle last = f.game().carlist.front();
  // A larger place number is further behind.
  for (platform::EntityHandle car : f.game().carlist)
    if (f.rm().PlaceOf(car) > f.rm().PlaceOf(last)) last = car;
  f.rm().CarOf(last)->m_bRaceEnd = true;
  // Runs from 24 s to 26 s, past the knock-out due at 25 s, which stays pending with all eight
  // cars in the race.
  f.Frames(60 * 2);
  EXPECT_TRUE(battle().elimination.m_eliminate);
  EXPECT_EQ(f.game().carlist.size(), 8u);
  f.rm().CarOf(last)->m_bRaceEnd = false;
  f.Frames(1);
  EXPECT_FALSE(battle().elimination.m_eliminate);
  EXPECT_EQ(f.game().carlist.size(), 7u);
  EXPECT_EQ(f.rm().m_endcarlist.back(), last);
}

TEST_F(Elimination, TheCountdownShowsItsWholeSecondsInTwoDigits) {
  // 12.5 s, half a second away from a change of digit. No knock-out is due yet, so the player need
  // not be driven ahead.
  f.Frames(60 * 12 + 30);
  const platform::Control* time = f.game().ui.FindControl("eliminate_time");
  ASSERT_NE(time, nullptr);
  EXPECT_TRUE(time->IsVisible());
  // 1.5 s after the notice at 11 s: 13 whole seconds to go.
  EXPECT_EQ(static_cast<const host::UiNode*>(time->Child(0))->symbol, "battle_shu_1");
  EXPECT_EQ(static_cast<const host::UiNode*>(time->Child(1))->symbol, "battle_shu_3");
}

}  // namespace
