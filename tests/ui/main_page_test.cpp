// The hub: the first tutorial race, the car-shop tutorial's refusals, the badges and
// the race start, driven through the top bar as the title page opens it.
#include <gtest/gtest.h>

#include <algorithm>

#include "economy/shop_pages.hpp"
#include "game.hpp"
#include "support/ui_fixture.hpp"
#include "ui/pages/shell_pages.hpp"

namespace {

// Most tests reach the hub by opening the top bar, which puts main_page in as its current page,
// and then tap the hub's own buttons. Others call a page method directly to show that it also
// copes with a hub that is not open.
class MainPage : public testing_support::UiTest {
 protected:
  // A 1 in all six slots keeps the first tutorial race from taking over as soon as the hub opens.
  // The test of a new player puts the zeros back before its opening.
  MainPage() { game().playerdata.m_tutorial_level.assign(6, 1); }
  ui::Topbar& topbar() { return game().pages.shell.topbar; }
  void OpenTopbar() { topbar().Open(); }
  platform::Control* Page(const std::string& name) { return ui().LoadedPage(name); }
  bool Shows(const std::string& path) { return Node(path).IsVisible(); }
  // Looks for an exactly equal line anywhere in the bridge's record, so the result does not depend
  // on an earlier Mark().
  bool Recorded(const std::string& line) {
    const auto& lines = bridge().record().Lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
};

TEST_F(MainPage, ANewPlayerGoesStraightIntoTheFirstTutorialRace) {
  game().playerdata.m_tutorial_level.assign(6, 0);
  OpenTopbar();
  EXPECT_FALSE(ui().IsOpen("topbar"));
  EXPECT_FALSE(ui().IsOpen("main_page"));
  EXPECT_TRUE(ui().IsOpen("loading"));
  EXPECT_TRUE(Recorded("EventNoticeEx race_begin level_0_0"));
}

TEST_F(MainPage, TheRaceStartLoadsTheCitysSceneAndWorksWithTheHubClosed) {
  // The level is chosen directly and OpenTopbar() is not called: the handler has to work from the
  // race manager's state alone.
  game().race_manager.SetMainLevel(2);
  game().race_manager.SetSecondaryLevel(3);
  EXPECT_EQ(game().pages.shell.main_page.Event_GameStart(platform::FromCode{}), 1);
  // The scene's number is not the main level's: main level 2 loads t5, while both notices below
  // name level_2_3.
  EXPECT_TRUE(Recorded("StartLoading scene/levels/t5/t5.lv"));
  EXPECT_TRUE(Recorded("EventNoticeEx race_begin level_2_3"));
  EXPECT_TRUE(Recorded("EventNoticeLevel level_2_3 \"\" 1"));
  EXPECT_TRUE(ui().IsOpen("loading"));
}

TEST_F(MainPage, ALevelWithoutARowStartsNothing) {
  game().race_manager.SetMainLevel(9);
  game().race_manager.SetSecondaryLevel(9);
  OpenTopbar();
  // Set after the opening, so that the calls checked below come from the refused start alone.
  Mark();
  EXPECT_EQ(game().pages.shell.main_page.Event_GameStart(platform::FromCode{}), 0);
  EXPECT_TRUE(Calls("StartLoading").empty());
  EXPECT_TRUE(ui().IsOpen("topbar"));
  EXPECT_FALSE(ui().IsOpen("loading"));
}

TEST_F(MainPage, DuringTheCarShopTutorialOnlyCareerChallengeOnlineAndTitlesAct) {
  game().playerdata.CarShopTutorial() = 0;
  OpenTopbar();
  // The visible hand proves that the tutorial is running; without it the refusals in the loop
  // would show nothing.
  ASSERT_TRUE(Shows("main_page.main_page_tutorial_hand_1"));
  for (const char* button :
       {"btn_car_shop", "btn_role", "btn_prop_shop", "btn_reward", "btn_luckshop", "btn_gift",
        "btn_playerinfo", "btn_sign", "btn_back"}) {
    Tap(std::string("main_page.") + button);
    // A refused tap neither switches the bar to another page nor closes it, so both are checked
    // after each button.
    EXPECT_EQ(topbar().m_cur_page, Page("main_page")) << button;
    EXPECT_TRUE(ui().IsOpen("topbar")) << button;
  }
  // btn_back is among the refused buttons, so the title page must not have come up either.
  EXPECT_FALSE(ui().IsOpen("mainbox"));
  Tap("main_page.btn_career");
  EXPECT_FALSE(Shows("main_page.main_page_tutorial_hand_1"));
}

TEST_F(MainPage, DuringTheRacerShopTutorialOnlyTheRacerButtonHearsATouch) {
  // The tutorial levels are all 1 from the constructor, so this flag alone brings up the second
  // hand.
  game().playerdata.m_firstlose = 1;
  OpenTopbar();
  ASSERT_TRUE(Shows("main_page.main_page_tutorial_hand_2"));
  Tap("main_page.btn_car_shop");
  EXPECT_EQ(topbar().m_cur_page, Page("main_page"));
  Tap("main_page.btn_role");
  EXPECT_EQ(topbar().m_cur_page, Page("role"));
}

TEST_F(MainPage, TheSignInAndRewardBadgesFollowTheirState) {
  struct Case {
    bool openreg;
    int progress_over_count;  // a task's progress minus its count
    bool reward;
  };
  // The second badge wants the progress to equal the count exactly. With a count of 3, a stage of
  // 3 shows it, while 4 and 2 both leave it hidden.
  for (const Case c : {Case{true, 0, true}, Case{false, 1, false}, Case{false, -1, false}}) {
    game().playerdata.m_openreg = c.openreg;
    game().playerdata.m_newday = 0;
    // Task 1 goes into the first slot, and its id is kept so that the entry and the table row
    // below belong to the same task.
    const int id = game().Task.m_taskids[0] = 1;
    game().Task.Entry(id).stage =
        game().tables.exl_task_data.Row(id)->count + c.progress_over_count;
    // Achievements are reset on each pass, which leaves the task's stage and m_openreg as the only
    // things that differ between the cases.
    for (int n = 1; n <= game().tables.exl_achive_data.achive_size; ++n)
      game().Achievement.Entry(n) = {};
    // Called while the hub is closed, on the first pass before it was ever shown; it must bear
    // that. The badges are read only after the opening.
    game().pages.shell.main_page.SetHint();
    OpenTopbar();
    EXPECT_EQ(Shows("main_page.hint_1_mp"), c.openreg);
    EXPECT_EQ(Shows("main_page.hint_2_mp"), c.reward) << c.progress_over_count;
    topbar().Close();
  }
}

TEST_F(MainPage, TheCarBadgeShowsWhenTheNextStatPriceIsAffordable) {
  // Both balances get the same amount, so the test holds whichever currency the next stat price is
  // in.
  for (const int money : {0, 1000000}) {
    game().playerdata.m_gold = money;
    game().playerdata.m_crystal = money;
    OpenTopbar();
    EXPECT_EQ(Shows("main_page.hint_3_mp"), money > 0) << money;
    topbar().Close();
  }
}

TEST_F(MainPage, TheVideoButtonShowsOnceReadyAndItsEndCreditsOneTransformItemOnce) {
  bridge().SetShellChannel("android_zevo");
  game().pages.shell.main_page.EnableVedio();  // before the hub was shown: only the flag
  EXPECT_TRUE(game().VEDIOAD);
  // The early call left the flag set. It is cleared so that the hub opens with the button hidden
  // and the next call has something to show.
  game().VEDIOAD = false;
  OpenTopbar();
  EXPECT_FALSE(Shows("main_page.btn_vedio_mp"));
  game().pages.shell.main_page.EnableVedio();
  ASSERT_TRUE(Shows("main_page.btn_vedio_mp"));
  // Given a value beforehand, so that the check after the tap can see it being emptied.
  game().VideoType = "freeCrystal";
  Mark();
  Tap("main_page.btn_vedio_mp");
  EXPECT_EQ(Calls("SystemRequest"), std::vector<std::string>{"SystemRequest 24"});
  EXPECT_FALSE(game().VEDIOAD);
  EXPECT_FALSE(game().VideoType.has_value());
  EXPECT_EQ(game().playerdata.m_vedioad, 1);
  const int before = game().Prop.Count(6);
  // One tap entitles the player to one reward: the first call raises item 6 from before to before
  // + 1, the second must leave it there.
  game().pages.shell.main_page.VedioEnd();
  game().pages.shell.main_page.VedioEnd();  // answered already: ignored
  EXPECT_EQ(game().Prop.Count(6), before + 1);
  // With the hub closed a video result shows and pays nothing.
  Tap("main_page.btn_vedio_mp");
  // The bar closes before the result arrives, so the count stays at the before + 1 of the first
  // video.
  topbar().Close();
  game().pages.shell.main_page.VedioEnd();
  EXPECT_EQ(game().Prop.Count(6), before + 1);
}

TEST_F(MainPage, TheRacerBadgeJudgesTheNextLevelsPriceAndTheLuckyBadgeTheStars) {
  struct Case {
    int level;  // the selected racer's level
    int gold, crystal;
    bool racer;
  };
  const data::RoleRow* row = game().tables.exl_role_data.FindById(1);
  ASSERT_NE(row, nullptr);
  // Price and currency are read from the table, so the cases below fit whatever the row says. The
  // ASSERTs stop the test before a missing row or price is used.
  const std::optional<data::UpgradeCost> price = row->StepPrice(1);
  ASSERT_TRUE(price && price->Amount() > 0);
  const int need = price->Amount();
  const int top = game().tables.role_data.max_level;
  // If the step cost 500 gold, the cases would be 500 gold with no crystals (shown), 499 gold with
  // 1000000 crystals (hidden, as the other currency does not help) and the top level with plenty
  // of both (hidden, as no step is left).
  for (const Case c :
       {Case{1, price->InGold() ? need : 0, price->InGold() ? 0 : need, true},
        Case{1, price->InGold() ? need - 1 : 1000000, price->InGold() ? 1000000 : need - 1, false},
        Case{top, 1000000, 1000000, false}}) {
    game().playerdata.m_roles[0] = c.level;
    game().playerdata.m_gold = c.gold;
    game().playerdata.m_crystal = c.crystal;
    OpenTopbar();
    EXPECT_EQ(Shows("main_page.hint_4_mp"), c.racer) << c.level << " " << c.gold;
    topbar().Close();
  }
  // No stars open the first free draw only; a stage past the last shows nothing.
  for (const auto& [stage, shown] :
       {std::pair{1, true}, std::pair{2, false}, std::pair{6, false}}) {
    game().playerdata.m_luckstage = stage;
    OpenTopbar();
    EXPECT_EQ(Shows("main_page.surround_luck"), shown) << stage;
    topbar().Close();
  }
}

TEST_F(MainPage, WithEveryRacerOwnedTheHubMarksTheRacersPackAndNoOther) {
  std::vector<int>& bought = game().playerdata.m_gift_data;
  // One racer still at 0 is enough to leave every pack unmarked.
  game().playerdata.m_roles = {1, 1, 1, 1, 0};
  OpenTopbar();
  EXPECT_EQ(std::count(bought.begin(), bought.end(), 1), 0);
  topbar().Close();
  game().playerdata.m_roles = {1, 1, 1, 1, 1};
  // The marking happens on opening the hub, so the new racers count only from here. Pack n is
  // stored at index n - 1.
  OpenTopbar();
  EXPECT_EQ(bought[4], 1);  // gift pack 5
  EXPECT_EQ(std::count(bought.begin(), bought.end(), 1), 1);
  EXPECT_FALSE(game().pages.shop.shop.SoldOut(6));
}

TEST_F(MainPage, TheHubsGarageButtonsSetWhereTheCarShopsNextLeads) {
  economy::CarShop& garage = game().pages.shop.car_shop;
  struct Case {
    const char* button;
    bool net;
    bool next;
  };
  // The order of the cases matters: the car-shop button comes after the network button has left
  // both flags true, so its case also shows that they are reset.
  for (const Case& c :
       {Case{"main_page.btn_career", false, true}, Case{"main_page.btn_network", true, true},
        Case{"main_page.btn_car_shop", false, false}}) {
    OpenTopbar();
    Tap(c.button);
    EXPECT_TRUE(ui().IsOpen("car_shop")) << c.button;
    EXPECT_EQ(garage.m_net, c.net) << c.button;
    EXPECT_EQ(garage.m_next, c.next) << c.button;
    topbar().Close();
  }
}

TEST_F(MainPage, OnAnAdChannelATapOnStartStartsTheRaceNotTheVideo) {
  bridge().SetShellChannel("android_zevo");
  OpenTopbar();
  game().pages.shell.main_page.EnableVedio();
  ASSERT_TRUE(Shows("main_page.btn_vedio_mp"));
  Mark();
  Tap("main_page.btn_startgame");
  // Both buttons are on show, so the race notice together with the absent video request proves
  // which of them took the tap.
  EXPECT_EQ(Calls("EventNoticeEx race_begin").size(), 1u);
  EXPECT_TRUE(Calls("SystemRequest 24").empty());
}

TEST_F(MainPage, AWatchedVideoShowsOneTransformItemInTheRewardDialog) {
  bridge().SetShellChannel("android_zevo");
  OpenTopbar();
  game().pages.shell.main_page.EnableVedio();
  Tap("main_page.btn_vedio_mp");
  game().pages.shell.main_page.VedioEnd();
  EXPECT_TRUE(ui().IsOpen("item_get_net"));
}

TEST_F(MainPage, TheHubOffersAPackFromTheFourthGiftListOnlyWhenItsModeIsOn) {
  // The first number of a list is its mode. The three lists before the fourth have mode 1 in both
  // cases, so an offer taken from one of them would fail the second case.
  for (const auto& [fourth, offered] : {std::pair{"1_3_5", true}, std::pair{"0_3_5", false}}) {
    const std::string lists = std::string("1_1 1_2 1_4 ") + fourth;
    game().SetZvCtrl(lists, 5, 0, 0, 0);
    game().OpenIapDialog = true;
    OpenTopbar();
    EXPECT_EQ(ui().IsOpen("shop_gift_info"), offered) << fourth;
    // Closed here so that the next pass cannot mistake this dialog for its own.
    if (offered) ui().Close(*ui().LoadedPage("shop_gift_info"));
    topbar().Close();
  }
}

}  // namespace
