/*
 * Checks how a race scene comes up and what its level objects do: the event graph and cameras, the
 * spawning of cars, the begin of the race, the elimination clock, the checkpoint triggers and the
 * camera profiles. Each test builds its own RaceFixture because the level differs, and waits for
 * the begin only where it needs a running race. Results are read from the game state, from the
 * game log or from the calls recorded by the headless bridge, where the order of lines counts.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "race/pages/race_pages.hpp"
#include "race_fixture.hpp"

namespace {

using testing_support::RaceFixture;

// Keeps the lines that begin with a camera switch or an event graph call, in recorded order.
// Reading moves the record's mark, so a second call returns only what came later.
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
  // The whole sequence has to match: the graph starts first, the intro cameras follow and the game
  // camera comes last. An extra switch fails the test as well.
  EXPECT_EQ(CameraCalls(f.bridge()),
            (std::vector<std::string>{
                "eventgraph start eventgraph/level2.xml", "camera ActiveProfile CameraSpline1 0",
                "camera ActiveProfile CameraSpline2 0", "camera ActiveProfile CameraSpline4 0",
                "camera ActiveProfile GameCamera 0"}));
  EXPECT_TRUE(f.world().Visible(f.Handle("finish_line_2")));
  EXPECT_FALSE(f.world().Visible(f.Handle("finish_line_1")));
  // The countdown page is closed by now, but its node still holds the last digit shown.
  EXPECT_EQ(static_cast<host::UiNode*>(f.game().ui.GetPage("countdown").Find("count"))->symbol,
            "daoshu_1");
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
  f.Frames(3);
  std::vector<std::string> created;
  for (const std::string& line : f.game().log.Lines())
    if (line.rfind("Create", 0) == 0) created.push_back(line);
  // The player takes slot 0 and the AI cars follow in slot order, so both the order and the count
  // of eight are checked.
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
    // A new game for each case, so that a save or a level record from one cannot show up in the
    // next.
    RaceFixture f;
    ASSERT_TRUE(f.Start(c.main, c.secondary));
    ASSERT_TRUE(f.UntilBegun());
    bool saved = false;
    for (const std::string& line : f.bridge().record().TakeSinceMark())
      saved = saved || line == "Save";
    EXPECT_EQ(saved, c.saved) << c.main;
    // A level may have no record; then only the save is checked.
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
  // Repeats the start event on a race that has already begun; the flag cleared above would reveal
  // a second run.
  f.rm().m_instancing->Event_GameStart(0);
  EXPECT_FALSE(player.m_bRaceBegin);
  // Proves that the first begin did start the clock, so the flag is not false merely because
  // nothing ever ran.
  EXPECT_GT(time, 0);
}

TEST(Level, OnlyAnEliminationRaceDrivesTheEliminationClock) {
  // Two levels of the same main level: 2_6 is an elimination race, 2_5 is not.
  for (const auto& [secondary, mode] : std::vector<std::pair<int, int>>{{6, 3}, {5, 1}}) {
    RaceFixture f;
    ASSERT_TRUE(f.Start(2, secondary));
    ASSERT_TRUE(f.UntilBegun());
    ASSERT_EQ(f.rm().m_mode, mode);
    f.Frames(60);
    // 60 frames make one second; the tolerance of 0.05 allows three frames around the begin.
    if (mode == 3)
      EXPECT_NEAR(f.game().pages.race.battle.elimination.m_eliminatetime, 1.0, 0.05);
    else
      EXPECT_EQ(f.game().pages.race.battle.elimination.m_eliminatetime, 0);
    // Clearing the begin flag must stop the clock. Otherwise the next 30 frames would add half a
    // second in mode 3.
    f.rm().m_begin = false;
    const double before = f.game().pages.race.battle.elimination.m_eliminatetime;
    f.Frames(30);
    EXPECT_EQ(f.game().pages.race.battle.elimination.m_eliminatetime, before);
  }
}

TEST(Level, CheckpointsOfAnotherLayoutCountNothing) {
  RaceFixture f;
  ASSERT_TRUE(f.Start(1, 1));
  ASSERT_TRUE(f.UntilBegun());
  // The event is called on the behaviour itself, so no car has to drive there. This checkpoint
  // belongs to layout 2 while the race runs on layout 1, hence the result 0, not handled.
  race::EntityBehaviour* other =
      race::BehaviourOf<race::EntityBehaviour>(f.world(), f.Handle("checkpoint2_1"));
  EXPECT_EQ(other->Event_Enter(f.Handle("Player"), 0, 0), 0);
  race::EntityBehaviour* own =
      race::BehaviourOf<race::EntityBehaviour>(f.world(), f.Handle("checkpoint1_2"));
  // A checkpoint of the right layout also answers 0 while disabled. It is enabled again before the
  // remaining calls, which expect 1.
  own->Event_Disable(0);
  EXPECT_EQ(own->Event_Enter(f.Handle("Player"), 0, 0), 0);
  own->Event_Enable(0);
  EXPECT_EQ(own->Event_Enter(f.Handle("level"), 0, 0), 1);  // a non-competitor: handled
  // An id outside 1 to 3 still counts as handled, but leaves a line in the log.
  f.world().Properties(f.Handle("checkpoint1_2"))->Set("id", 4.0);
  EXPECT_EQ(own->Event_Enter(f.Handle("Player"), 0, 0), 1);
  EXPECT_TRUE(f.game().log.Contains("checkpoint checkpoint1_2 has id 4, not 1 to 3"));
}

TEST(Level, InitRegistersEveryCameraProfileAndUnfreezesTheCamera) {
  RaceFixture f;
  // Frozen before the start, so the final check can only pass if the start releases the camera.
  f.game().bridge.GetCamera().FreezeCamera(true);
  ASSERT_TRUE(f.Start(1, 1));
  f.Frames(2);  // the scene is up once the loading page has read its loading complete
  const platform::CameraProfileTable& table = race::CameraProfiles();
  EXPECT_EQ(table.mass, 10);
  EXPECT_EQ(table.radius, 1);
  struct Case {
    const char* name;
    const char* type;
    const char* setting;
    std::vector<double> value;
  };
  // An empty setting means that only the name and the type are checked. Names may repeat, as
  // GameCamera does for its two settings.
  const std::vector<Case> cases = {
      {"GameCamera", "DragProfile", "pos_offset", {0, 4.5, -4}},
      {"GameCamera", "DragProfile", "damping_param", {0.12, 0.15}},
      {"GameCamera_acc", "DragProfile", "pos_offset", {0, 4.5, -8}},
      {"GameCamera_acc_2", "DragProfile", "pos_offset", {0, 4.5, -8}},
      {"GameCamera_on_circle", "DragProfile", "pos_offset", {0, 5.5, -10.5}},
      {"GameFrozen", "FixedPositionProfile", "", {}},
      {"CameraLeftBack", "FixedLocalOffsetProfile", "pos_offset", {-5, 3, -5}},
      {"CameraLeftFront", "FixedLocalOffsetProfile", "pos_offset", {-5, 3, 5}},
      {"CameraRightFront", "FixedLocalOffsetProfile", "pos_offset", {5, 3, 5}},
      {"CameraFrontToCar", "FixedLocalOffsetProfile", "pos_offset", {0, 2, 7}},
      {"CameraRightBack", "FixedLocalOffsetProfile", "focus_offset", {0, 1, 0}},
      {"CameraLeft", "POVProfile", "pos_offset", {-3, 1, -1}},
      {"CameraRight", "POVProfile", "pos_offset", {-3, 1, 0.5}},
      {"CameraSpline5", "SplineProfile", "", {}}};
  for (const Case& c : cases) {
    const auto it =
        std::find_if(table.profiles.begin(), table.profiles.end(),
                     [&](const platform::CameraProfile& p) { return p.name == c.name; });
    // Stops here if the name is missing, since the iterator is dereferenced next.
    ASSERT_NE(it, table.profiles.end()) << c.name;
    EXPECT_EQ(it->type, c.type) << c.name;
    if (*c.setting != 0) {
      const auto v = std::find_if(it->vectors.begin(), it->vectors.end(),
                                  [&](const auto& kv) { return kv.first == c.setting; });
      ASSERT_NE(v, it->vectors.end()) << c.name << " " << c.setting;
      EXPECT_EQ(v->second, c.value) << c.name << " " << c.setting;
    }
  }
  // Relies on the CameraSpline5 profile being the last in the table.
  const platform::CameraProfile& spline = table.profiles.back();
  EXPECT_EQ(spline.texts, (std::vector<std::pair<std::string, std::string>>{
                              {"spline_pos", "camera5_pos"}, {"spline_target", "camera5_target"}}));
  EXPECT_EQ(spline.numbers, (std::vector<std::pair<std::string, double>>{{"time", 20}}));
  // The cases name only 13 different profiles, so the count also covers those they leave out.
  EXPECT_EQ(table.profiles.size(), 17u);
  // Cameras are switched by name, so each profile in the table must also be known to the bridge's
  // camera.
  for (const platform::CameraProfile& p : table.profiles)
    EXPECT_TRUE(f.bridge().camera().HasProfile(p.name)) << p.name;
  EXPECT_FALSE(f.bridge().camera().frozen());
}

}  // namespace
