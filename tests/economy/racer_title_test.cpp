// The racer titles: the title page's levels, slots and choice, the hub's title bar, and
// the level-up pop-up that leads to the hub's title button.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "economy/racer_title.hpp"
#include "economy/shop_pages.hpp"
#include "game.hpp"
#include "support/stars.hpp"
#include "support/ui_fixture.hpp"
#include "ui/controls/radiobutton.hpp"
#include "ui/pages/shell_pages.hpp"

namespace {

// Drives the title page and the hub through simulated taps, then compares node texts, symbols,
// visibility and the stored title. Where stars matter they are set before the page opens, because
// they decide which level it shows and whether its titles can be tapped. A tapped group becomes a
// level and an id in the player data, from which the hub's bar reads the choice back.
class RacerTitleTest : public testing_support::UiTest {
 protected:
  RacerTitleTest() { game().playerdata.m_tutorial_level.assign(6, 1); }
  economy::RacerTitle& page() { return game().pages.shop.racer_title; }
  void Stars(int n) { testing_support::SetStars(game(), n); }

  void Open() { ui().OpenWindow("racer_title"); }
  void Close() { Tap("racer_title.btn_close_rt"); }
  // The title groups are title_btnobj and its seven copies, in the row's order.
  platform::Control& Group(int i) {
    platform::Control& row = Node("racer_title.title_row_1");
    int seen = 0;
    // The eight groups share one name, so a lookup by name cannot tell them apart; counting the
    // matches from 1 can, and passes over the row's other child.
    for (int c = 0; c < row.ChildCount(); ++c)
      if (row.Child(c)->Name() == "title_btnobj" && ++seen == i) return *row.Child(c);
    throw std::runtime_error("no title group " + std::to_string(i));
  }
  int ShownGroups() {
    int n = 0;
    for (int i = 1; i <= 8; ++i)
      n += Group(i).IsVisible() ? 1 : 0;
    return n;
  }
  // The name must exist inside the group, since the found control is dereferenced at once.
  host::UiNode& In(platform::Control& group, const char* name) {
    return *static_cast<host::UiNode*>(group.Find(name));
  }
  // The buttons share one name too, so the tap goes to the screen position of the wanted one.
  void TapTitle(int i) {
    const platform::Vec2 c = Group(i).Find("btn_title_rt")->ScreenPosition();
    Begin(c.x, c.y);
    End(c.x, c.y);
  }
  std::string SymbolOf(const std::string& path) {
    return static_cast<host::UiNode&>(Node(path)).symbol;
  }
  std::string TextOf(const std::string& path) {
    return static_cast<host::UiNode&>(Node(path)).text;
  }
  bool Checked(int level) {
    return As<ui::Radiobutton>("racer_title.btn_level_" + std::to_string(level)).m_state ==
           ui::RADIO_CHECKED;
  }
};

// Level 1 needs 6 stars, so 5 is the highest count that reaches no level; the page then falls back
// to level 1.
TEST_F(RacerTitleTest, BelowTheFirstLevelTheFirstLevelsTitlesShowDisabled) {
  Stars(5);
  Open();
  EXPECT_EQ(TextOf("racer_title.nowstar_rt"), "5");
  EXPECT_EQ(SymbolOf("racer_title.nowlevel_rt"), "");
  EXPECT_TRUE(Checked(1));
  EXPECT_EQ(page().m_level, 1);
  EXPECT_EQ(ShownGroups(), 4);
  EXPECT_EQ(In(Group(1), "title_name_rt").symbol, "title_lv1_1");
  for (int i = 1; i <= 4; ++i)
    EXPECT_FALSE(Group(i).Find("btn_title_rt")->IsInputEnabled()) << i;
  EXPECT_EQ(TextOf("racer_title.btn_need_star1"), "6");
  EXPECT_EQ(TextOf("racer_title.btn_need_star6"), "180");
  // Calling the handler goes past the disabled button, so its own level check has to refuse: level
  // and id stay 0.
  EXPECT_EQ(page().Event_GetTitle(platform::FromCode{1, 0}), 1);
  EXPECT_EQ(game().playerdata.m_title_level, 0);
  EXPECT_EQ(game().playerdata.m_title_id, 0);
}

TEST_F(RacerTitleTest, EightGroupsSitInTwoRowsOfFour) {
  Open();
  const platform::Vec2 first = Group(1).GetPosition();
  const double width = Group(1).Find("btn_title_rt")->ClientSize().x;
  const double second_y = Node("racer_title.title_hui_2_1").GetPosition().y;
  for (int i = 1; i <= 8; ++i) {
    // Group 6 gets column 2 of the lower row: one button width right of the first group, at the
    // height of title_hui_2_1.
    const int column = i <= 4 ? i : i - 4;
    EXPECT_DOUBLE_EQ(Group(i).GetPosition().x, first.x + (column - 1) * width) << i;
    EXPECT_DOUBLE_EQ(Group(i).GetPosition().y, i <= 4 ? first.y : second_y) << i;
  }
  // A second opening makes no more copies.
  Close();
  Open();
  // The eight groups and one more child; seven fresh copies would make it sixteen.
  EXPECT_EQ(Node("racer_title.title_row_1").ChildCount(), 9);
}

// A zero bonus takes no slot and later ones move up: the third title has gold alone, which lands
// in slot 1 and leaves slot 2 hidden.
TEST_F(RacerTitleTest, SlotsShowTheNonZeroBonusesAsSignedWholePercents) {
  Stars(20);
  Open();
  EXPECT_TRUE(Checked(2));
  platform::Control& first = Group(1);  // title_lv2_1: hp -15, speed +6
  EXPECT_EQ(In(first, "title_name_rt").symbol, "title_lv2_1");
  EXPECT_EQ(In(first, "property_rt_1").symbol, "naijiu_title");
  EXPECT_EQ(static_cast<host::UiNode*>(first.Find("property_rt_1")->Child(0))->text, "-15%");
  EXPECT_EQ(In(first, "property_rt_2").symbol, "zuigao_title");
  EXPECT_EQ(static_cast<host::UiNode*>(first.Find("property_rt_2")->Child(0))->text, "+6%");
  platform::Control& third = Group(3);  // title_lv2_3: gold +5 only
  EXPECT_EQ(In(third, "property_rt_1").symbol, "gold_title");
  EXPECT_EQ(static_cast<host::UiNode*>(third.Find("property_rt_1")->Child(0))->text, "+5%");
  EXPECT_FALSE(third.Find("property_rt_2")->IsVisible());
}

TEST_F(RacerTitleTest, ATitleOfAReachedLevelIsChosenSavedAndShownAgain) {
  Stars(60);
  Open();
  EXPECT_TRUE(Checked(3));
  EXPECT_EQ(ShownGroups(), 7);
  TapTitle(7);
  EXPECT_EQ(game().playerdata.m_title_level, 3);
  EXPECT_EQ(game().playerdata.m_title_id, 7);
  EXPECT_TRUE(bridge().record().Contains("Save"));
  EXPECT_EQ(In(Group(7), "btn_title_rt").symbol, "title_hui2");
  EXPECT_EQ(In(Group(1), "btn_title_rt").symbol, "title_hui");
  // Level 4 is above the stars: eight titles, none to choose.
  Tap("racer_title.btn_level_4");
  EXPECT_EQ(page().m_level, 4);
  EXPECT_EQ(ShownGroups(), 8);
  EXPECT_FALSE(Group(8).Find("btn_title_rt")->IsInputEnabled());
  // Level 4 is not reached, so position 2 must not replace the stored level 3 and id 7.
  page().Event_GetTitle(platform::FromCode{2, 0});
  // Level 1 holds four titles: a fifth position changes nothing.
  Tap("racer_title.btn_level_1");
  EXPECT_TRUE(Group(1).Find("btn_title_rt")->IsInputEnabled());
  // Level 1 is reached, so here the position alone can refuse: 5 is past its four titles and -1
  // lies below the first.
  page().Event_GetTitle(platform::FromCode{5, 0});
  page().Event_GetTitle(platform::FromCode{-1, 0});
  EXPECT_EQ(game().playerdata.m_title_level, 3);
  EXPECT_EQ(game().playerdata.m_title_id, 7);
  EXPECT_EQ(page().EventKeyUp(27), 1);
  EXPECT_FALSE(ui().IsOpen("racer_title"));
  Open();
  // Level 1 was looked at last, so opening on 3 shows that the page picks its level anew.
  EXPECT_EQ(page().m_level, 3);
  EXPECT_EQ(In(Group(7), "btn_title_rt").symbol, "title_hui2");
  EXPECT_EQ(In(Group(6), "btn_title_rt").symbol, "title_hui");
}

class HubTitleTest : public RacerTitleTest {
 protected:
  ui::MainPage& hub() { return game().pages.shell.main_page; }
  void OpenHub() { game().pages.shell.topbar.Open(); }
};

TEST_F(HubTitleTest, TheTitleBarShowsTheLevelTheGaugeAndTheChosenTitle) {
  // The gauge is a fraction: 3 stars are half of the 6 level 1 needs, giving 0.5, and 180, the
  // last level's need, fills it.
  struct Case {
    int stars;
    std::string level;
    double gauge;
  } cases[] = {{0, "title_no", 0.0},
               {3, "title_no", 0.5},
               {30, "r_title_l2", 0.5},
               {180, "r_title_l6", 1.0}};
  for (const Case& c : cases) {
    Stars(c.stars);
    hub().SetTitleBtn();
    OpenHub();
    EXPECT_EQ(SymbolOf("main_page.title_level"), c.level) << c.stars;
    EXPECT_EQ(Node("main_page.title_level_icon").IsVisible(), c.stars >= 6) << c.stars;
    const host::UiAnimation* gauge =
        static_cast<host::UiNode&>(Node("main_page.title_bar")).Animation();
    ASSERT_NE(gauge, nullptr);
    // The gauge is an animation held still: time divided by duration is the share filled, so it
    // must stay paused.
    EXPECT_TRUE(gauge->paused) << c.stars;
    EXPECT_DOUBLE_EQ(gauge->time / gauge->duration, c.gauge) << c.stars;
    // A level new to the bar opens the level-up from the second activation on.
    EXPECT_EQ(ui().IsOpen("racer_level_up"), c.stars >= 30) << c.stars;
    // Left open, the pop-up would satisfy the next case's check without having been opened by it.
    if (c.stars >= 30) Tap("racer_level_up.btn_enter_rlu");
    game().pages.shell.topbar.Close();
  }
  game().playerdata.m_title_level = 2;
  game().playerdata.m_title_id = 1;
  OpenHub();
  EXPECT_EQ(SymbolOf("main_page.title_name"), "title_lv2_1");
  EXPECT_EQ(static_cast<host::UiNode*>(Node("main_page.title_property_1").Child(0))->text, "-15%");
  EXPECT_EQ(static_cast<host::UiNode*>(Node("main_page.title_property_2").Child(0))->text, "+6%");
}

TEST_F(HubTitleTest, ANewLevelOpensTheLevelUpWhoseWayToTheTitlesLocksTheHub) {
  Stars(5);
  OpenHub();
  EXPECT_FALSE(ui().IsOpen("racer_level_up"));
  Stars(6);
  // The hub is already open, so this is its second activation, and 6 stars reach level 1 for the
  // first time.
  game().pages.shell.topbar.ShowPage("main_page");
  ASSERT_TRUE(ui().IsOpen("racer_level_up"));
  const host::UiAnimation* played =
      static_cast<host::UiNode*>(ui().LoadedPage("racer_level_up"))->Animation();
  ASSERT_NE(played, nullptr);
  EXPECT_EQ(played->name, "jiaoxue_diru");
  // Leaving by this button locks the hub around the title button; opening the title page lifts the
  // lock again.
  Tap("racer_level_up.btn_gotitle");
  EXPECT_FALSE(ui().IsOpen("racer_level_up"));
  EXPECT_TRUE(Node("main_page.main_page_tutorial_hand_3").IsVisible());
  platform::Control& bar = *ui().LoadedPage("topbar");
  EXPECT_FALSE(bar.IsInputEnabled());
  EXPECT_EQ(bar.GetTint(), platform::kTintGrey);
  EXPECT_FALSE(Node("main_page.btn_luckshop").IsInputEnabled());
  EXPECT_TRUE(Node("main_page.btn_playertitle").IsInputEnabled());
  // A tap on the locked button must be dropped, which the input flag alone does not show.
  Tap("main_page.btn_luckshop");
  EXPECT_FALSE(ui().IsOpen("lucky_shop"));
  Tap("main_page.btn_playertitle");
  EXPECT_TRUE(ui().IsOpen("racer_title"));
  EXPECT_FALSE(Node("main_page.main_page_tutorial_hand_3").IsVisible());
  EXPECT_TRUE(bar.IsInputEnabled());
  EXPECT_EQ(bar.GetTint(), platform::kTintNormal);
  // Choosing there and closing refreshes the hub's bar.
  TapTitle(2);
  Close();
  EXPECT_EQ(SymbolOf("main_page.title_name"), "title_lv1_2");
  // The same level again opens nothing; the pop-up's enter and back close it.
  game().pages.shell.topbar.ShowPage("main_page");
  EXPECT_FALSE(ui().IsOpen("racer_level_up"));
  // Level 1 is already announced, so the dialog is opened directly to try its enter button.
  ui().OpenDialog("racer_level_up");
  Tap("racer_level_up.btn_enter_rlu");
  EXPECT_FALSE(ui().IsOpen("racer_level_up"));
}

}  // namespace
