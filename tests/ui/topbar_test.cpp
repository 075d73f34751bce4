// The top bar: the page it hosts, its counters and shortcuts, and energy regeneration.
#include <gtest/gtest.h>

#include "support/shop_fixture.hpp"
#include "ui/pages/shell_pages.hpp"
#include "ui/pages/shown_again.hpp"

namespace {

using Topbar = testing_support::ShopTest;

TEST_F(Topbar, ItHostsOnePageAndRemembersTheOneBeforeOneLevelDeep) {
  OpenTopbar();
  EXPECT_EQ(topbar().m_cur_page, Page("main_page"));
  topbar().ShowPage("shop");
  EXPECT_EQ(topbar().m_before_page, Page("main_page"));
  EXPECT_FALSE(ui().IsOpen("main_page"));
  topbar().ShowPage("item_shop");
  EXPECT_EQ(topbar().m_before_page, Page("shop"));
  EXPECT_FALSE(shop().m_isopen);
  // A page without a layout leaves nothing hosted.
  topbar().ShowPage("no_such_page");
  EXPECT_EQ(topbar().m_cur_page, nullptr);
  EXPECT_EQ(topbar().m_before_page, Page("item_shop"));
  EXPECT_TRUE(game().log.Contains("topbar: no page no_such_page"));
  // Closing closes the hosted page and keeps the one before.
  topbar().ShowPage(Page("role"));
  topbar().Close();
  EXPECT_FALSE(ui().IsOpen("role"));
  EXPECT_EQ(topbar().m_cur_page, nullptr);
  EXPECT_EQ(topbar().m_before_page, Page("item_shop"));
}

// A page that refreshes itself each time the top bar shows it.
class RefreshingPage : public platform::Behaviour, public ui::ShownAgain {
 public:
  void OnShownAgain() override { ++shown; }
  int shown = 0;
};

TEST_F(Topbar, APageThatRefreshesWhenShownHearsEveryShowing) {
  RefreshingPage online;
  game().behaviours.AddObject("race_page_net", online);
  Layout("race_page_net", R"({"behaviour": "race_page_net", "behaviour_on_first_child": true,
    "children": [{"name": "race_page_net_root"}]})");
  OpenTopbar("race_page_net");
  EXPECT_EQ(online.shown, 1);
  topbar().ShowPage("main_page");
  topbar().ShowPage(topbar().m_before_page);
  EXPECT_EQ(online.shown, 2);
}

TEST_F(Topbar, TheNamedFirstPageShowsOnceThenTheHub) {
  OpenTopbar("item_shop");
  EXPECT_EQ(topbar().m_cur_page, Page("item_shop"));
  EXPECT_FALSE(topbar().m_openpagename);
  topbar().Close();
  OpenTopbar();
  EXPECT_EQ(topbar().m_cur_page, Page("main_page"));
}

TEST_F(Topbar, CountersShowZeroUntilTheFirstActivationWritesThem) {
  game().playerdata.m_gold = 777;
  game().playerdata.m_crystal = 12;
  EXPECT_EQ(topbar().SetFontNum(3, 5), 1);  // not activated yet: nothing written
  OpenTopbar();
  EXPECT_EQ(Node("topbar.st_gold").text, "777");
  EXPECT_EQ(Node("topbar.st_cry").text, "12");
  EXPECT_EQ(Node("topbar.st_star").text, "0");
  EXPECT_EQ(Node("topbar.st_life").text, "10/15");
  topbar().SetFontNum(3, 42);
  EXPECT_EQ(Node("topbar.st_gold").text, "42");
  // The hub shows the showcase; pages without a model hide it behind the background.
  topbar().ShowBG(false);
  EXPECT_EQ(Node("topbar").symbol, "");
  EXPECT_TRUE(bridge().record().Contains("showcase Show true"));
}

TEST_F(Topbar, TheShortcutsOpenTheShopOnTheirTabOrOnlySwitchIt) {
  OpenTopbar();
  Tap("topbar.btn_gold_shop");
  EXPECT_TRUE(shop().m_isopen);
  EXPECT_EQ(ShownTab(), 2);
  Forget();
  Tap("topbar.btn_life");
  EXPECT_EQ(ShownTab(), 4);
  Tap("topbar.btn_cry_shop");
  EXPECT_EQ(ShownTab(), 1);
  EXPECT_TRUE(Recorded("ui open").empty());
  // The shop button is refused while the shop shows.
  EXPECT_EQ(topbar().Event_Shop(platform::FromCode{}), 0);
}

// A hosted page that closes the top bar as it opens, as the hub starting the first race.
class ClosingPage : public platform::Behaviour {
 public:
  explicit ClosingPage(Game& g) : game(g) {}
  platform::Result EventActive(const platform::Caller&) override {
    game.pages.shell.topbar.Close();
    return 1;
  }
  Game& game;
};

TEST_F(Topbar, AHostedPageThatClosesTheTopBarEndsItsActivation) {
  ClosingPage closing(game());
  game().behaviours.AddObject("race_start", closing);
  Layout("race_start", R"({"behaviour": "race_start"})");
  game().TiredData.m_tired = 3;
  game().TiredData.m_time = fixture.clock().Now() - 3600;
  Forget();
  OpenTopbar("race_start");
  EXPECT_FALSE(topbar().IsOpen());
  EXPECT_FALSE(topbar().m_isopen);
  EXPECT_EQ(game().TiredData.m_tired, 3);  // no catch-up
  EXPECT_TRUE(Recorded("Save").empty());
}

struct CatchUpCase {
  const char* name;
  int count;
  int infinite;
  double due_ago;  // seconds; negative: due in the future, 0: none pending
  int count_after;
  double due_after;  // from now; 0: none pending
  bool countdown;
  bool saved;
};

TEST_F(Topbar, ActivationCatchesUpOnThePointsDueMeanwhile) {
  game().playerdata.m_vip = 2;  // cap 45 on this channel
  const CatchUpCase cases[] = {
      {"two points", 5, 0, 700, 7, 500, true, true},
      {"just due", 5, 0, 0.5, 6, 599.5, true, true},
      {"up to the cap", 40, 0, 7200, 45, 0, false, true},
      {"one over the cap", 105, 0, 10, 106, 0, false, true},
      {"not due yet", 5, 0, -30, 5, 30, true, false},
      {"none pending", 5, 0, 0, 5, 0, true, false},
      {"long ago", 0, 0, 1.7e9, 45, 0, false, true},
      {"infinite", 5, 1, 700, 5, -700, false, false},
  };
  for (const CatchUpCase& c : cases) {
    SCOPED_TRACE(c.name);
    const double now = std::floor(fixture.clock().Now());
    state::Energy& energy = game().TiredData;
    energy.m_tired = c.count;
    energy.m_infinite = c.infinite;
    energy.m_time = c.due_ago == 0 ? 0 : now - c.due_ago;
    Forget();
    OpenTopbar();
    EXPECT_EQ(energy.m_tired, c.count_after);
    EXPECT_EQ(energy.m_time, c.due_after == 0 ? 0 : now + c.due_after);
    EXPECT_EQ(Shows("topbar.life_countdown"), c.countdown);
    EXPECT_EQ(Recorded("Save").size(), c.saved ? 1u : 0u);
    if (c.infinite == 0)
      EXPECT_EQ(Node("topbar.st_life").text, std::to_string(c.count_after) + "/45");
    else
      EXPECT_EQ(Node("topbar.st_life").symbol, "wuxianfuhao");
    topbar().Close();
  }
}

TEST_F(Topbar, EnergyRegeneratesOverFramesWithACountdown) {
  state::Energy& energy = game().TiredData;
  energy.m_tired = 13;  // cap 15
  const double start = std::floor(fixture.clock().Now());
  energy.m_time = start + 61;
  OpenTopbar();
  EXPECT_EQ(Node("topbar.life_countdown").text, "00:00");
  Frames(1, 0.1);
  EXPECT_EQ(Node("topbar.life_countdown").text, "01:01");
  Forget();
  Frames(1, 1.0);
  EXPECT_EQ(Node("topbar.life_countdown").text, "01:00");
  Frames(1, 60.0);
  // The point arrives, is saved, and the next keeps the schedule's phase.
  EXPECT_EQ(energy.m_tired, 14);
  EXPECT_EQ(energy.m_time, start + 661);
  EXPECT_EQ(Node("topbar.st_life").text, "14/15");
  EXPECT_EQ(Recorded("Save").size(), 1u);
  Frames(1, 0.5);
  EXPECT_EQ(Node("topbar.life_countdown").text, "10:00");
  fixture.clock().Advance(600 - 545 - 0.5);
  Frames(1, 0.0);
  EXPECT_EQ(Node("topbar.life_countdown").text, "09:05");
  // The last point below the cap stops the timer and hides the countdown.
  Frames(1, 545.0);
  EXPECT_EQ(energy.m_tired, 15);
  EXPECT_EQ(energy.m_time, 0);
  EXPECT_FALSE(Shows("topbar.life_countdown"));
  Frames(10, 600.0);
  EXPECT_EQ(energy.m_tired, 15);
}

TEST_F(Topbar, APointSpentBetweenSecondsArrivesOnTheSecondItIsDue) {
  state::Energy& energy = game().TiredData;
  const double start = std::floor(fixture.clock().Now());
  fixture.clock().Advance(0.7);
  energy.m_tired = 15;  // the cap
  ASSERT_TRUE(energy.Consume());
  OpenTopbar();
  Frames(1, 598.3);
  EXPECT_EQ(Node("topbar.life_countdown").text, "00:01");
  Frames(1, 1.0);  // the clock reaches start + 600 s
  EXPECT_EQ(energy.m_tired, 15);
  EXPECT_EQ(energy.m_time, 0);
  EXPECT_FALSE(Shows("topbar.life_countdown"));
  EXPECT_EQ(Node("topbar.st_life").text, "15/15");
  EXPECT_EQ(start + 600, std::floor(fixture.clock().Now()));
}

}  // namespace
