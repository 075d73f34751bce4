/*
 * Exercises the lap logic of a car by calling Checkpoint directly and then reading the car, the
 * race manager and the HUD page. The fixture first runs level 1_1 up to its begin and stops every
 * car model, so that lap changes come from the test's own calls. Clock tests instead advance
 * frames of 1/60 s and compare with values read beforehand. The last test runs two whole races
 * without this fixture, since it needs moving cars.
 */
#include <gtest/gtest.h>

#include "race/pages/race_pages.hpp"
#include "race_fixture.hpp"

namespace {

using testing_support::RaceFixture;

class CarLaps : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(f.Start(1, 1));
    ASSERT_TRUE(f.UntilBegun());
    // Laps are driven by hand here: the cars stand still.
    f.game().entity_system.SetPaused(false);
    for (auto car : f.game().carlist)
      f.world().CarModelOf(car)->Stop();
  }
  race::Car& Player() { return f.Car("Player"); }
  RaceFixture f;
};

TEST_F(CarLaps, OneLapRaceClosesOnTheSecondPassOfCheckpointOne) {
  // The lap limit is kept both here and in the HUD page, so a test that changes it sets the two
  // alike.
  f.rm().m_maxround = 1;
  f.game().pages.race.battle.m_maxround = 1;
  race::Car& car = Player();
  car.m_round = 0;
  car.m_checkpoints = {};
  car.Checkpoint(1);
  EXPECT_EQ(car.m_round, 0);
  // Flags are indexed by id minus one, so checkpoint 3 is m_checkpoints[2].
  car.Checkpoint(3);  // before 2: nothing
  EXPECT_FALSE(car.m_checkpoints[2]);
  car.Checkpoint(2);
  car.Checkpoint(2);
  car.Checkpoint(3);
  // Must be set before the closing pass, which hands the lap time to the HUD: 33.5 s reads as 0
  // minutes, 33 seconds and 50 hundredths.
  car.m_roundtime[0] = 33.5;
  // The closing pass takes the final ranking from the current place, so the place has to be known
  // by then.
  f.SetPlaces({{"Player", 2}});
  car.Checkpoint(1);
  EXPECT_EQ(car.m_round, 1);
  EXPECT_TRUE(car.m_bRaceEnd);
  EXPECT_EQ(car.m_finalranking, 2);
  EXPECT_EQ(f.rm().m_endcarlist, std::vector<platform::EntityHandle>{f.Handle("Player")});
  EXPECT_EQ(
      std::count(f.rm().m_begincarlist.begin(), f.rm().m_begincarlist.end(), f.Handle("Player")),
      0);
  // The HUD got lap 1's time, ended the race and opened the standings.
  EXPECT_EQ(f.game().pages.race.battle.m_roundtimesnum[0], 33.5);
  EXPECT_EQ(f.Hud("battle_top_left.roundtimerecord").text, "0:33:50");
  EXPECT_TRUE(f.rm().m_winlose.has_value());
  EXPECT_TRUE(f.game().ui.IsOpen("rank"));
  EXPECT_TRUE(f.game().log.Contains("round 1"));
  // Once ended, checkpoints change nothing.
  car.Checkpoint(2);
  EXPECT_FALSE(car.m_checkpoints[1]);
}

TEST_F(CarLaps, BackOverCheckpointOneWithoutTheOthersShowsTheLastLapAgain) {
  f.rm().m_maxround = 3;
  f.game().pages.race.battle.m_maxround = 3;
  race::Car& car = Player();
  car.m_checkpoints = {true, true, true};
  car.m_round = 0;
  car.m_roundtime = {30, 0, 0};
  car.Checkpoint(1);
  EXPECT_EQ(car.m_round, 1);
  // Lap index 1 is now running with 2 and 3 not yet passed. The next pass of 1 must neither close
  // it nor show its 5 s as a lap time.
  car.m_roundtime[1] = 5;
  car.Checkpoint(1);
  EXPECT_EQ(car.m_round, 1);
  EXPECT_EQ(f.game().pages.race.battle.m_roundtimesnum[0], 30);
  EXPECT_FALSE(car.m_bRaceEnd);
}

TEST_F(CarLaps, WithoutALapLimitNoCarFinishesAndLaterLapsAddToTheRaceTimeOnly) {
  f.rm().m_maxround = 0;
  race::Car& car = f.Car("AI1");
  for (int lap = 0; lap < 4; ++lap)
    for (int id : {1, 2, 3})
      car.Checkpoint(id);
  // The very first pass of 1 closes nothing, so the twelve passes in the loop close three laps and
  // this one closes the fourth.
  car.Checkpoint(1);
  EXPECT_EQ(car.m_round, 4);
  EXPECT_FALSE(car.m_bRaceEnd);
  const auto laps = car.m_roundtime;
  const double time = car.m_racetime;
  f.Frames(60);
  EXPECT_EQ(car.m_roundtime, laps);
  EXPECT_NEAR(car.m_racetime, time + 1, 1e-6);
}

TEST_F(CarLaps, PausedTimeNeverCounts) {
  race::Car& car = Player();
  race::Car& ai = f.Car("AI1");
  const double time = car.m_racetime, ai_time = ai.m_racetime;
  const double lap = car.m_roundtime[0];
  // As the destroyed car sets it for the revive page.
  f.game().pages.race.battle.PauseRace(race::Battle::Through::HudOnly);
  f.Frames(60);
  EXPECT_EQ(car.m_racetime, time);
  EXPECT_EQ(car.m_roundtime[0], lap);
  EXPECT_EQ(ai.m_racetime, ai_time);
  f.game().pages.race.battle.ResumeRace(race::Battle::Through::HudOnly);
  // The clocks continue from where they stopped: one second more than before the pause, not two.
  f.Frames(60);
  EXPECT_NEAR(car.m_racetime, time + 1, 1e-6);
  EXPECT_NEAR(ai.m_racetime, ai_time + 1, 1e-6);
}

TEST_F(CarLaps, AResetPutsTheCarBackAfterOneSecond) {
  race::Car& car = Player();
  const core::Vector3 start = f.Model("Player").Position();
  const double along = f.world().PathDistance(f.Handle("Player"));
  // Moves the car away from its start, so that coming back shows in the path distance.
  f.Model("Player").SetPosition(f.world().Position(f.Handle("checkpoint1_2")));
  car.m_reset = true;
  car.m_resetpos = start;
  // 59 frames are just under one second, so the reset is still pending; two more pass the mark
  // with a frame to spare.
  f.Frames(59);
  EXPECT_TRUE(car.m_reset);
  f.Frames(2);
  EXPECT_FALSE(car.m_reset);
  EXPECT_EQ(car.m_resettime, 0);
  EXPECT_NEAR(f.world().PathDistance(f.Handle("Player")), along, 0.01);
}

TEST_F(CarLaps, AfterTheRaceTheCameraSwitchesOnTheFirstDifferentDrawThenEveryEightSeconds) {
  f.SetPlaces({{"Player", 1}});
  f.rm().RaceEnd();
  // Drops what was recorded so far, leaving only later camera calls for the check.
  f.bridge().record().TakeSinceMark();
  // Draws: 1 (the current camera, no switch), then 3.
  f.bridge().QueueUniform(0);
  f.bridge().QueueUniform(2.0 / 6);
  f.Frames(2);
  std::vector<std::string> switches;
  for (const std::string& line : f.bridge().record().TakeSinceMark())
    if (line.rfind("camera ActiveProfile", 0) == 0) switches.push_back(line);
  EXPECT_EQ(switches, std::vector<std::string>{"camera ActiveProfile CameraLeftBack 2"});
  EXPECT_EQ(Player().m_cameraid, 3);
  // 475 frames are about 7.9 s, just short of the next switch.
  f.Frames(60 * 8 - 5);
  for (const std::string& line : f.bridge().record().TakeSinceMark())
    EXPECT_NE(line.rfind("camera ActiveProfile", 0), 0u) << line;
}

TEST(CarRace, SameSeedSameRace) {
  std::vector<std::vector<double>> runs;
  for (int run = 0; run < 2; ++run) {
    RaceFixture f;
    ASSERT_TRUE(f.Start(1, 1));
    ASSERT_TRUE(f.UntilPlayerEnds());
    f.Frames(60 * 10);
    std::vector<double> times;
    for (auto car : f.rm().m_constcarlist)
      times.push_back(f.rm().CarOf(car)->m_racetime);
    runs.push_back(times);
  }
  // Compared exactly, without a tolerance. Each run builds its own fixture and sets no seed, so
  // both must start from the same random state.
  EXPECT_EQ(runs[0], runs[1]);
}

}  // namespace
