/*
 * Drives the pages around a race (loading, city name, story dialogue and pause) through
 * RaceFixture, whose headless bridge records the requests the game sends. A test sets level,
 * progress or flags first, then starts the race or opens a page, and finally checks page fields,
 * open windows and recorded lines. Rows that race build their own fixture, so counts and progress
 * from one row cannot reach the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "career/career_pages.hpp"
#include "race/pages/race_pages.hpp"
#include "race_fixture.hpp"

namespace {

using testing_support::RaceFixture;

// Compares whole lines, so asking for "SetGoldModel 4" does not count a line "SetGoldModel 40".
int Count(host::HeadlessBridge& bridge, std::string_view line) {
  int n = 0;
  for (const std::string& l : bridge.record().Lines())
    n += l == line;
  return n;
}

TEST(Loading, BadProgressCountsAsNoneAndAboveAHundredCompletesOnce) {
  struct Case {
    double reported;
    double bar;
    bool complete;
  };
  // The bar takes the percentage divided by 100 and held within 0 to 1: 55 gives 0.55, 250 gives 1
  // and -20 gives 0. NaN needs its own row because its ordered comparisons are false, so a plain
  // clamp would let it through.
  for (const Case& c : std::vector<Case>{{-20, 0, false},
                                         {std::numeric_limits<double>::quiet_NaN(), 0, false},
                                         {55, 0.55, false},
                                         {100, 1, true},
                                         {250, 1, true}}) {
    RaceFixture f;
    // Set before Start, so no loading frame sees another value.
    f.bridge().loading_step = c.reported;
    ASSERT_TRUE(f.Start(1, 2));
    // More than one frame runs, so a completion repeated at full progress would push the counts
    // below past 1.
    f.Frames(3);
    race::Loading& loading = f.game().pages.race.loading;
    EXPECT_EQ(loading.m_step, c.complete ? 1 : 0) << c.reported;
    EXPECT_DOUBLE_EQ(static_cast<host::UiNode*>(loading.m_bar)->Animation()->time, c.bar)
        << c.reported;
    EXPECT_EQ(Count(f.bridge(), "EndLoading"), c.complete ? 1 : 0) << c.reported;
    EXPECT_EQ(Count(f.bridge(), "SetGoldModel 0"), c.complete ? 1 : 0) << c.reported;
    EXPECT_EQ(f.world().scene() != nullptr, c.complete) << c.reported;
    // The end of a touch on the page is its own.
    EXPECT_EQ(loading.EventTouchEnd(1, 0, 0), 1);
  }
}

TEST(Loading, AFestivalRaceTellsTheShellItsCoinLook) {
  RaceFixture f;
  // Both fields must be in place before loading ends, when the coin look is sent; the plain races
  // above send 0.
  f.rm().m_festivalrace = true;
  f.rm().m_goldmodelid = 4;
  ASSERT_TRUE(f.Start(1, 2));
  f.Frames(3);
  EXPECT_EQ(Count(f.bridge(), "SetGoldModel 4"), 1);
}

TEST(SceneName, ShowsTheCityOfTheLevelAlone) {
  // The second pair swaps the two numbers, so a page reading the secondary level would light map_2
  // for the first pair instead of map_1.
  for (const auto& [main, secondary, city] :
       std::vector<std::tuple<int, int, int>>{{1, 2, 1}, {2, 1, 2}}) {
    RaceFixture f;
    f.rm().SetMainLevel(main);
    f.rm().SetSecondaryLevel(secondary);
    // Checks the level table itself first, so changed data fails here and not as a wrong map.
    ASSERT_EQ(f.rm().CurrentRow()->m_city, city);
    f.game().ui.OpenWindow("scene_name");
    for (int n = 1; n <= 5; ++n)
      EXPECT_EQ(f.game().ui.GetPage("scene_name").Find("map_" + std::to_string(n))->IsVisible(),
                n == city);
  }
  // A level without a row shows no city.
  RaceFixture f;
  f.rm().SetMainLevel(77);
  f.game().ui.OpenWindow("scene_name");
  for (int n = 1; n <= 5; ++n)
    EXPECT_FALSE(f.game().ui.GetPage("scene_name").Find("map_" + std::to_string(n))->IsVisible());
}

class Story : public ::testing::Test {
 protected:
  career::Story& story() { return f.game().pages.career.story; }
  RaceFixture f;
};

TEST_F(Story, ALevelWithNeitherTitleNorDialogueRefusesItsPageAndStillStartsTheRace) {
  f.rm().SetMainLevel(1);
  f.rm().SetSecondaryLevel(2);
  f.game().ui.OpenWindow("story");
  EXPECT_FALSE(f.game().ui.IsOpen("story"));
  // Called on the page object although its window was refused; this call is what moves on to
  // loading.
  story().SetShowPage(1);
  EXPECT_TRUE(f.game().ui.IsOpen("loading"));
  EXPECT_TRUE(f.bridge().record().Contains("StartLoading scene/levels/t2/t2.lv"));
}

TEST_F(Story, TheDialogueIsSkippedWhenWonBegunOrWithoutProgressRecord) {
  struct Case {
    int main, secondary, star, first;
    bool shown;
  };
  // Rows two and three each change one field of the first, so a star or a nonzero first is enough
  // by itself to suppress the dialogue. Level 1_2 is the one refused in the test above.
  for (const Case& c : std::vector<Case>{{1, 1, 0, 0, true},
                                         {1, 1, 2, 0, false},
                                         {1, 1, 0, 1, false},
                                         {100, 1, 0, 0, true},
                                         {1, 2, 0, 0, false}}) {
    RaceFixture t;
    t.skip_dialogue = false;
    // Find can return null; such a level runs without any progress being set.
    if (state::LevelRecord* r = t.game().GameLevel.Find(c.main, c.secondary)) {
      r->star = c.star;
      r->first = c.first;
    }
    ASSERT_TRUE(t.Start(c.main, c.secondary));
    t.Frames(4);
    EXPECT_EQ(t.game().pages.career.story.touch, c.shown) << c.main << "_" << c.secondary;
    EXPECT_EQ(t.game().ui.IsOpen("story"), c.shown) << c.main << "_" << c.secondary;
    // Without a dialogue the event graph runs at once: the cars are made.
    EXPECT_EQ(t.game().carlist.empty(), c.shown) << c.main << "_" << c.secondary;
  }
}

class Pause : public ::testing::Test {
 protected:
  // A failed ASSERT here keeps the test body from running, so the tests can rely on a begun race
  // with the pause dialog open.
  void SetUp() override {
    ASSERT_TRUE(f.Start(1, 2));
    ASSERT_TRUE(f.UntilBegun());
    f.game().ui.OpenDialog("pause");
  }
  race::Pause& pause() { return f.game().pages.race.pause; }
  platform::ControlEvent Click() { return {"BN_CLICK", 0, 0}; }
  RaceFixture f;
};

TEST_F(Pause, OneVisitTakesOneActionAndItsOpeningPausesEveryCar) {
  for (platform::EntityHandle car : f.game().carlist)
    EXPECT_TRUE(f.world().CarModelOf(car)->paused());
  // Raises the HUD's own pause flag as well, so the check after Event_GoOn shows that going on
  // clears it.
  f.game().pages.race.battle.PauseRace(race::Battle::Through::HudOnly);
  EXPECT_EQ(pause().Event_GoOn(Click()), 1);
  EXPECT_FALSE(f.game().pages.race.battle.m_pause);
  // The accepted press uses up the visit for all three buttons, so each further one returns 0.
  EXPECT_EQ(pause().Event_GoOn(Click()), 0);
  EXPECT_EQ(pause().Event_ReStart(Click()), 0);
  EXPECT_EQ(pause().Event_Exit(Click()), 0);
  EXPECT_TRUE(f.game().ui.IsOpen("battle"));
  // The bridge's resume ends every car's pause.
  f.Frames(1);
  for (platform::EntityHandle car : f.game().carlist)
    EXPECT_FALSE(f.world().CarModelOf(car)->paused());
  // A leave from code with false is taken even after an accepted press.
  EXPECT_EQ(pause().Event_Exit("main_page", 0, false), 1);
  EXPECT_FALSE(f.game().ui.IsOpen("battle"));
  EXPECT_TRUE(f.game().ui.IsOpen("topbar"));
}

TEST_F(Pause, TheThirdValueTellsFalseFromZero) {
  struct Case {
    race::ExitValue p1;
    bool music;
  };
  // ExitValue keeps empty, false and the number 0 apart. Converting it to bool would merge false
  // with 0, yet only 0 starts the music.
  for (const Case& c : std::vector<Case>{{std::nullopt, false}, {false, false}, {0, true}}) {
    RaceFixture t;
    // On in every row, which leaves the third value as the only difference.
    t.game().musiclist.m_musicstart = true;
    ASSERT_TRUE(t.Start(1, 2));
    ASSERT_TRUE(t.UntilBegun());
    t.game().ui.OpenDialog("pause");
    // The result is dropped on purpose: this moves the mark, so the loop below sees only lines
    // recorded from the exit onward.
    t.bridge().record().TakeSinceMark();
    EXPECT_EQ(t.game().pages.race.pause.Event_Exit("btn_pause_exit", 0, c.p1), 1);
    bool played = false;
    // With position 0, rfind can match only at the start of a line, which makes it a prefix test.
    for (const std::string& line : t.bridge().record().TakeSinceMark())
      played = played || line.rfind("PlayMusic audio/", 0) == 0;
    EXPECT_EQ(played, c.music);
  }
}

TEST_F(Pause, AnOnlineRaceCannotBeRestarted) {
  // SetUp has already opened the dialog for an offline race, so it is closed and reopened after
  // the flag is set to let the opening work out the button again.
  f.game().ui.Close(f.game().ui.GetPage("pause"));
  f.rm().m_netrace = true;
  f.game().ui.OpenDialog("pause");
  EXPECT_FALSE(f.game().ui.GetPage("pause").Find("btn_pause_re")->IsInputEnabled());
}

}  // namespace
