#include <gtest/gtest.h>

#include "race/pages/race_pages.hpp"
#include "race_fixture.hpp"

namespace {

using testing_support::RaceFixture;

// The first tutorial race, driven as the player and the HUD's presses drive it.
class FirstRaceTutorial : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test's body from running, so no test works on a race that has
  // not begun.
  void SetUp() override {
    f.game().musiclist.m_musicstart = true;
    ASSERT_TRUE(f.Start(0, 0));
    ASSERT_TRUE(f.UntilBegun());
  }
  race::Battle& battle() { return f.game().pages.race.battle; }
  race::Tutorial& tutorial() { return battle().tutorial; }
  // The path must name a node that is there, since the result of the search is dereferenced at
  // once.
  host::UiNode& Node(std::string_view path) { return *f.host().ui().FindByPath(path); }
  bool Open(std::string_view page) { return f.game().ui.IsOpen(page); }
  // Both touches use the same point and finger, which makes a tap and not a drag. The point is
  // read once, beforehand, because the tap may close the page that holds the node.
  void Tap(std::string_view path) {
    const platform::Vec2 c = Node(path).ScreenPosition();
    f.host().ui().Touch(platform::TouchKind::Begin, 1, c.x, c.y);
    f.host().ui().Touch(platform::TouchKind::End, 1, c.x, c.y);
  }
  bool HandShown(int n) {
    return Node("battle.battle_tutorial_hand_" + std::to_string(n)).IsVisible();
  }
  // The half rounds to the nearest frame: 9.1 s is 546 frames even if the product falls just short
  // of 546 in floating point.
  void Seconds(double s) { f.Frames(static_cast<int>(s * 60 + 0.5)); }
  // Talk 1 and the steering choice.
  void ChooseSteering(const char* button) {
    EXPECT_TRUE(Open("studyhint"));
    // Closing the talk is what brings up the steering choice, so the order of these steps matters.
    f.host().ui().KeyUp(27);
    EXPECT_TRUE(Open("ctrl_option"));
    Tap(std::string("ctrl_option.") + button);
    EXPECT_FALSE(Open("ctrl_option"));
  }
  RaceFixture f;
};

TEST_F(FirstRaceTutorial, TheStagesPauseForTheirTalksAndGateThePresses) {
  EXPECT_EQ(tutorial().m_tutorial, 1);
  EXPECT_TRUE(battle().m_pause);
  EXPECT_EQ(battle().transform.m_shapeshiftcd, 25);
  EXPECT_EQ(Node("battle").GetTint(), platform::kTintGrey);
  EXPECT_EQ(Node("studyhint.hint").symbol, "tutor_1");
  EXPECT_TRUE(f.bridge().record().Contains("Pause"));
  // Outside stage 3 no slot fires.
  EXPECT_FALSE(tutorial().SlotAllowed(1));

  ChooseSteering("btn_click_ctrl");
  EXPECT_EQ(f.game().playerdata.m_gravityctrl, 0);
  EXPECT_FALSE(battle().m_pause);
  EXPECT_EQ(Node("battle").GetTint(), platform::kTintNormal);
  EXPECT_TRUE(f.bridge().record().Contains("EventNotice tutor_1"));

  // Stage 2 after 0.1 s: the steering talk, the race held until a steering press.
  Seconds(0.2);
  EXPECT_EQ(tutorial().m_tutorial, 2);
  EXPECT_TRUE(Open("studyhint"));
  EXPECT_TRUE(HandShown(1));
  EXPECT_TRUE(HandShown(2));
  EXPECT_EQ(Node("battle.battle_tutorial_hand_1").GetTint(), platform::kTintNormal);
  f.host().ui().KeyUp(27);
  EXPECT_FALSE(Open("studyhint"));
  Seconds(2);
  EXPECT_TRUE(battle().m_pause);  // a touch closes the hint, not the pause
  // The steering press itself lifts the pause and takes the hands away.
  tutorial().SteeringPressed();
  EXPECT_FALSE(battle().m_pause);
  EXPECT_FALSE(HandShown(1));

  // Stage 3 9 s later: the items as the tutorial sets them, slot 1 alone ends the pause.
  f.game().Prop.Count(1) = 7;
  Seconds(9.1);
  EXPECT_EQ(tutorial().m_tutorial, 3);
  EXPECT_EQ(f.game().Prop.m_equips, (std::array<int, 3>{1, 3, 4}));
  // The count was 7 before this stage, so a 3 shows that the tutorial sets the number and does not
  // add to it.
  EXPECT_EQ(f.game().Prop.Count(1), 3);
  EXPECT_EQ(f.game().Prop.Count(3), 3);
  EXPECT_TRUE(battle().m_pause);
  EXPECT_TRUE(HandShown(3));
  // SlotAllowed is more than a question: for slot 1 it also ends the pause. Slot 2 is refused and
  // leaves the race held; once slot 1 has been used, slot 3 is allowed too.
  EXPECT_FALSE(tutorial().SlotAllowed(2));
  EXPECT_TRUE(battle().m_pause);
  EXPECT_TRUE(tutorial().SlotAllowed(1));
  EXPECT_FALSE(battle().m_pause);
  EXPECT_FALSE(HandShown(3));
  EXPECT_TRUE(tutorial().SlotAllowed(3));
  // The transform waits for stage 5, which its cool-down's end starts.
  EXPECT_FALSE(tutorial().TransformPressed());
  f.host().ui().KeyUp(27);  // the items hint
  // The end of the cool-down moves the tutorial from stage 3 straight to 5, which hands out one of
  // item 6 and pauses again until the transform is pressed.
  tutorial().CooldownComplete();
  EXPECT_EQ(tutorial().m_tutorial, 5);
  EXPECT_EQ(f.game().Prop.Count(6), 1);
  EXPECT_TRUE(battle().m_pause);
  EXPECT_TRUE(HandShown(5));
  EXPECT_TRUE(tutorial().TransformPressed());
  EXPECT_FALSE(battle().m_pause);
  EXPECT_FALSE(HandShown(5));
  f.host().ui().KeyUp(27);
  EXPECT_TRUE(f.bridge().record().Contains("EventNotice tutor_4"));
}

// The slot-1 press that ends the items talk fires its missile in the same press.
TEST_F(FirstRaceTutorial, TheSlotOnePressThatEndsTheItemsTalkFiresTheMissile) {
  ChooseSteering("btn_gravity_ctrl");
  Seconds(9.3);
  ASSERT_EQ(tutorial().m_tutorial, 3);
  f.host().ui().KeyUp(27);  // the items hint
  ASSERT_TRUE(battle().m_pause);
  Tap("battle.btn_battle_item_1");
  EXPECT_FALSE(battle().m_pause);
  EXPECT_EQ(f.Model("Player").fired(1), 1);
  EXPECT_EQ(f.game().Prop.Count(1), 2);
  EXPECT_EQ(Node("battle.btn_battle_item_1.b_equip_num_1").text, "2");
}

TEST_F(FirstRaceTutorial, TiltSkipsTheSteeringTalkAndItemsStillFollowNineSecondsLater) {
  ChooseSteering("btn_gravity_ctrl");
  EXPECT_EQ(f.game().playerdata.m_gravityctrl, 1);
  EXPECT_TRUE(f.Model("Player").setup().tilt);
  Seconds(0.2);
  EXPECT_EQ(tutorial().m_tutorial, 2);
  EXPECT_FALSE(Open("studyhint"));
  EXPECT_FALSE(battle().m_pause);
  EXPECT_EQ(Node("battle").GetTint(), platform::kTintNormal);
  // Stage 2 came 0.1 s after the choice, so stage 3 is due at 9.1 s. This wait ends at 8.9 s,
  // still too early, and the next one at 9.2 s.
  Seconds(8.7);
  EXPECT_EQ(tutorial().m_tutorial, 2);
  Seconds(0.3);
  EXPECT_EQ(tutorial().m_tutorial, 3);
  EXPECT_TRUE(Open("studyhint"));
}

TEST_F(FirstRaceTutorial, ItEndsAfterFortyFiveSecondsOfRaceTimeAndLeavesForTheHub) {
  ChooseSteering("btn_gravity_ctrl");
  // The talks of the later stages, dismissed as they come, their presses made; a beginner
  // drives slowly enough not to finish the lap first.
  for (int i = 0; i < 60 * 60 && Open("battle"); ++i) {
    // The loop stops when the battle page closes, or after 3600 frames, so a tutorial that never
    // ends fails the checks below and does not hang.
    if (Open("studyhint")) f.host().ui().KeyUp(27);
    tutorial().SlotAllowed(1);
    // Stands for the end of the transform's cool-down, 1200 frames into the loop.
    if (i == 60 * 20) tutorial().CooldownComplete();
    tutorial().TransformPressed();
    f.Model("Player").SetSpeedDownRatio(0.4);
    f.Frames(1);
  }
  EXPECT_TRUE(Open("study_end"));
  EXPECT_TRUE(Open("next"));
  EXPECT_FALSE(Open("battle"));
  // Race time is checked, not the number of loop frames, since the talks hold the race. The
  // tolerance of 0.05 s is three frames.
  EXPECT_NEAR(f.rm().PlayerCar()->m_racetime, 45, 0.05);
  EXPECT_EQ(f.game().playerdata.FirstRaceTutorial(), 1);
  EXPECT_TRUE(f.bridge().record().Contains("Save"));
  Tap("next.btn_next");
  EXPECT_FALSE(Open("study_end"));
  EXPECT_FALSE(Open("next"));
  EXPECT_FALSE(Open("pause"));
  // A finished tutorial leaves for topbar and not mainbox, with the list of cars emptied.
  EXPECT_TRUE(Open("topbar"));
  EXPECT_FALSE(Open("mainbox"));
  EXPECT_TRUE(f.game().carlist.empty());
}

TEST_F(FirstRaceTutorial, LeavingFromThePauseBeforeTheEndKeepsItUnfinished) {
  ChooseSteering("btn_click_ctrl");
  Seconds(3);
  f.game().ui.OpenDialog("pause");
  Tap("pause.btn_pause_exit");
  // The opposite of the finished case: this way out leads to mainbox, and the flag stays 0.
  EXPECT_TRUE(Open("mainbox"));
  EXPECT_FALSE(Open("topbar"));
  EXPECT_EQ(f.game().playerdata.FirstRaceTutorial(), 0);
}

}  // namespace
