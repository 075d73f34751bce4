#include <gtest/gtest.h>

#include <algorithm>

#include "race_fixture.hpp"

namespace {

using testing_support::RaceFixture;

std::vector<std::string> CameraCalls(host::HeadlessBridge& bridge) {
  std::vector<std::string> out;
  for (const std::string& line : bridge.record().TakeSinceMark())
    if (line.rfind("camera ActiveProfile", 0) == 0 || line.rfind("eventgraph", 0) == 0)
      out.push_back(line);
  return out;
}

TEST(Level, StartLayoutTwoPlaysItsGraphAndIntroCameras) {
  RaceFixture f;
  ASSERT_TRUE(f.Start(1, 2));
  ASSERT_TRUE(f.UntilBegun());
  EXPECT_EQ(CameraCalls(f.bridge()),
            (std::vector<std::string>{
                "eventgraph start eventgraph/level2.xml", "camera ActiveProfile CameraSpline1 0",
                "camera ActiveProfile CameraSpline2 0", "camera ActiveProfile CameraSpline4 0",
                "camera ActiveProfile GameCamera 0"}));
  EXPECT_TRUE(f.world().Visible(f.Handle("finish_line_2")));
  EXPECT_FALSE(f.world().Visible(f.Handle("finish_line_1")));
  EXPECT_EQ(f.game().countdown.m_anim, 1);
  EXPECT_TRUE(f.game().ui.IsOpen("battle"));
  EXPECT_FALSE(f.game().ui.IsOpen("countdown"));
  EXPECT_FALSE(f.game().ui.IsOpen("loading"));
  EXPECT_FALSE(f.game().ui.IsOpen("story"));
  for (auto car : f.game().carlist)
    EXPECT_TRUE(f.rm().CarOf(car)->m_bRaceBegin);
}

TEST(Level, SevenAiSlotsFireAfterThePlayer) {
  RaceFixture f;
  ASSERT_TRUE(f.Start(3, 10));
  f.Frames(2);
  std::vector<std::string> created;
  for (const std::string& line : f.game().log.Lines())
    if (line.rfind("Create", 0) == 0) created.push_back(line);
  EXPECT_EQ(created,
            (std::vector<std::string>{"CreatePlayer 0", "CreateAI 1", "CreateAI 2", "CreateAI 3",
                                      "CreateAI 4", "CreateAI 5", "CreateAI 6", "CreateAI 7"}));
}

TEST(Level, RaceBeginMarksAndSavesOnlyMapAndCupLevels) {
  struct Case {
    int main, secondary;
    bool saved;
  };
  for (const Case& c : std::vector<Case>{
           {1, 1, true}, {100, 1, true}, {0, 0, false}, {200, 1, false}, {300, 1, false}}) {
    RaceFixture f;
    ASSERT_TRUE(f.Start(c.main, c.secondary));
    ASSERT_TRUE(f.UntilBegun());
    bool saved = false;
    for (const std::string& line : f.bridge().record().TakeSinceMark())
      saved = saved || line == "Save";
    EXPECT_EQ(saved, c.saved) << c.main;
    if (const state::LevelRecord* r = f.game().GameLevel.Find(c.main, c.secondary)) {
      EXPECT_EQ(r->first, c.saved ? 1 : 0) << c.main;
    }
  }
}

TEST(Level, RaceBeginRunsOnce) {
  RaceFixture f;
  ASSERT_TRUE(f.Start(1, 1));
  ASSERT_TRUE(f.UntilBegun());
  f.Frames(60);
  race::Car& player = f.Car("Player");
  const double time = player.m_racetime;
  player.m_bRaceBegin = false;  // a second begin would set it again
  f.rm().m_instancing->Event_GameStart(0);
  EXPECT_FALSE(player.m_bRaceBegin);
  EXPECT_GT(time, 0);
}

TEST(Level, OnlyAnEliminationRaceDrivesTheEliminationClock) {
  for (const auto& [secondary, mode] : std::vector<std::pair<int, int>>{{6, 3}, {5, 1}}) {
    RaceFixture f;
    ASSERT_TRUE(f.Start(2, secondary));
    ASSERT_TRUE(f.UntilBegun());
    ASSERT_EQ(f.rm().m_mode, mode);
    f.Frames(60);
    if (mode == 3)
      EXPECT_NEAR(f.game().battle.m_eliminatetime, 1.0, 0.05);
    else
      EXPECT_EQ(f.game().battle.m_eliminatetime, 0);
    f.rm().m_begin = false;
    const double before = f.game().battle.m_eliminatetime;
    f.Frames(30);
    EXPECT_EQ(f.game().battle.m_eliminatetime, before);
  }
}

TEST(Level, CheckpointsOfAnotherLayoutCountNothing) {
  RaceFixture f;
  ASSERT_TRUE(f.Start(1, 1));
  ASSERT_TRUE(f.UntilBegun());
  race::EntityBehaviour* other =
      race::BehaviourOf<race::EntityBehaviour>(f.world(), f.Handle("checkpoint2_1"));
  EXPECT_EQ(other->Event_Enter(f.Handle("Player"), 0, 0), 0);
  race::EntityBehaviour* own =
      race::BehaviourOf<race::EntityBehaviour>(f.world(), f.Handle("checkpoint1_2"));
  own->Event_Disable(0);
  EXPECT_EQ(own->Event_Enter(f.Handle("Player"), 0, 0), 0);
  own->Event_Enable(0);
  EXPECT_EQ(own->Event_Enter(f.Handle("level"), 0, 0), 1);  // a non-competitor: handled
  f.world().Properties(f.Handle("checkpoint1_2"))->Set("id", 4.0);
  EXPECT_EQ(own->Event_Enter(f.Handle("Player"), 0, 0), 1);
  EXPECT_TRUE(f.game().log.Contains("checkpoint checkpoint1_2 has id 4, not 1 to 3"));
}

}  // namespace
