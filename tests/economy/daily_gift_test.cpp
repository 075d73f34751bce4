// The sign-in window: the day's gift by day and VIP level, the ticks and highlight,
// the ladder after day 15, and the shell's network check.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "economy/daily_gift.hpp"
#include "economy/shop_pages.hpp"
#include "support/shop_fixture.hpp"

namespace {

// Drives the sign-in window through its button and, where a tap is not enough, through GetGift and
// Event_Get directly. Progress lives in the player data: m_opennum is the day on offer and
// m_openreg tells whether it can still be taken; a sign-in pays, raises the first and clears the
// second. The channel given to the fixture picks the path: on ios_zevo the tap pays at once, on
// android_zevo it sends SystemRequest 103 and pays only on a good answer. Tests set the player
// data before Open, which lays out the ticks and highlight from it.
class DailyGiftTest : public testing_support::ShopTest {
 protected:
  explicit DailyGiftTest(const std::string& channel = "ios_zevo") : ShopTest(channel) {}

  economy::DailyGift& page() { return game().pages.shop.daily_gift; }
  void Open() { ui().OpenWindow("daily_gift"); }
  bool Ticked(int k) { return Shows("daily_gift.tick_" + std::to_string(k)); }
  // The day cell the highlight sits in.
  std::string HighlightCell() {
    const platform::Control* parent = Node("daily_gift.day_effect").Parent();
    return parent == nullptr ? "" : parent->Name();
  }
  bool GetEnabled() { return Node("daily_gift.btn_get_dg").IsInputEnabled(); }
  // Matches whole lines and counts from the start of the test, since no test here clears the
  // record.
  int SignInRequests() {
    int n = 0;
    for (const auto& line : bridge().record().Lines())
      if (line == "SystemRequest 103") ++n;
    return n;
  }
};

class DailyGiftChecked : public DailyGiftTest {
 protected:
  DailyGiftChecked() : DailyGiftTest("android_zevo") {}
};

TEST_F(DailyGiftTest, GrantsTheDaysRowTimesTheVipMultiplier) {
  struct Case {
    int day, vip;
    int gold, crystal, missiles;
  };
  // The multiplier is not the level plus one: level 0 pays once, level 2 twice and level 5 six
  // times.
  const Case cases[] = {
      {1, 0, 100, 0, 0},   // 100 gold
      {6, 5, 0, 60, 0},    // 10 crystals x 6
      {2, 2, 0, 0, 10},    // 5 missiles x 2
      {16, 0, 100, 0, 0},  // the ladder starts again
  };
  for (const Case& c : cases) {
    auto& pd = game().playerdata;
    // Zeroed for each case, because the checks below compare totals and not differences.
    pd.m_gold = 0;
    pd.m_crystal = 0;
    game().Prop.Count(1) = 0;
    pd.m_vip = c.vip;
    page().GetGift(c.day);
    EXPECT_EQ(pd.m_gold, c.gold) << "day " << c.day;
    EXPECT_EQ(pd.m_crystal, c.crystal) << "day " << c.day;
    EXPECT_EQ(game().Prop.Count(1), c.missiles) << "day " << c.day;
  }
}

// Day 1 at level 5 pays 100 x 6 = 600 with room for only 10 more, so a plain int addition would
// overflow.
TEST_F(DailyGiftTest, ABigGiftSaturates) {
  auto& pd = game().playerdata;
  pd.m_gold = std::numeric_limits<int>::max() - 10;
  pd.m_vip = 5;
  page().GetGift(1);
  EXPECT_EQ(pd.m_gold, std::numeric_limits<int>::max());
}

TEST_F(DailyGiftTest, SigningInTicksTheDayAndClosesItUntilTheNextLoad) {
  auto& pd = game().playerdata;
  pd.m_opennum = 3;
  pd.m_openreg = true;
  pd.m_nowtime = 5000;
  pd.m_gold = 0;
  Open();
  EXPECT_TRUE(Ticked(1) && Ticked(2));
  EXPECT_FALSE(Ticked(3));
  EXPECT_EQ(HighlightCell(), "day_3");
  EXPECT_TRUE(Shows("daily_gift.day_effect"));
  EXPECT_TRUE(GetEnabled());
  // No network check on this channel: the gift comes at once.
  Tap("daily_gift.btn_get_dg");
  EXPECT_EQ(SignInRequests(), 0);
  EXPECT_EQ(pd.m_gold, 200);
  EXPECT_EQ(pd.m_opennum, 4);
  EXPECT_FALSE(pd.m_openreg);
  EXPECT_EQ(pd.m_opentime, 5000);
  EXPECT_TRUE(Ticked(3));
  EXPECT_FALSE(Shows("daily_gift.day_effect"));
  EXPECT_FALSE(GetEnabled());
  // The event carries the count after the grant raised it: 4, although day 3 was taken.
  EXPECT_TRUE(bridge().record().Contains("EventNoticeEx sign_in 4"));
  EXPECT_TRUE(bridge().record().Contains("Save"));
  // A second grant the same day pays nothing.
  EXPECT_EQ(page().Event_Get(platform::FromCode{}), 0);
  // The direct call went past the disabled button, so the handler itself has to refuse a taken
  // day.
  EXPECT_EQ(pd.m_gold, 200);
}

TEST_F(DailyGiftTest, ADayTakenInAnEarlierRunShowsTheNextCellDisabled) {
  auto& pd = game().playerdata;
  pd.m_opennum = 4;
  pd.m_openreg = false;
  Open();
  EXPECT_EQ(HighlightCell(), "day_4");
  // Right after a sign-in the highlight is hidden; on a later opening it shows on the next cell,
  // and only the disabled button tells that the day is not due.
  EXPECT_TRUE(Shows("daily_gift.day_effect"));
  EXPECT_FALSE(GetEnabled());
}

TEST_F(DailyGiftTest, AfterTheFifteenthDayTheLadderStartsAgain) {
  auto& pd = game().playerdata;
  pd.m_opennum = 15;
  Open();
  Tap("daily_gift.btn_get_dg");
  EXPECT_EQ(pd.m_crystal, 50);
  // The count itself keeps rising; only the display wraps, so 16 stands on cell 1 with no ticks.
  EXPECT_EQ(pd.m_opennum, 16);
  for (int k = 1; k <= 15; ++k)
    EXPECT_FALSE(Ticked(k)) << k;
  EXPECT_EQ(HighlightCell(), "day_1");
}

TEST_F(DailyGiftChecked, TheGiftWaitsForTheShellsOnlineAnswer) {
  auto& pd = game().playerdata;
  struct Case {
    std::optional<bool> online;
    double after;
    int gold;  // after three seconds
  };
  const Case cases[] = {{true, 0, 100}, {true, 2, 100}, {false, 0, 0}, {std::nullopt, 0, 0}};
  for (const Case& c : cases) {
    // A paid case leaves day 2 and a closed flag behind, so both go back before the next one.
    pd.m_opennum = 1;
    pd.m_openreg = true;
    pd.m_gold = 0;
    bridge().ScriptSignIn(c.online, c.after);
    Open();
    Tap("daily_gift.btn_get_dg");
    EXPECT_EQ(pd.m_gold, 0) << "nothing inside the request";
    // At 30 frames a second this is three seconds, enough for the answer that comes after two.
    Frames(90);
    EXPECT_EQ(pd.m_gold, c.gold);
    // An offline or missing answer leaves the day open and the button enabled, so the player can
    // try again.
    EXPECT_EQ(pd.m_openreg, c.gold == 0);
    EXPECT_EQ(GetEnabled(), c.gold == 0);
    Tap("daily_gift.btn_cancel_dg");
  }
}

TEST_F(DailyGiftChecked, OnlyAnAnswerToAnOpenRequestCounts) {
  auto& pd = game().playerdata;
  pd.m_gold = 0;
  Open();
  // Unasked.
  bridge().AnswerIsNetwork(true);
  Frames(1);
  EXPECT_EQ(pd.m_gold, 0);
  EXPECT_TRUE(game().log.Contains("without a request"));
  // Twice while the first is open: one request, one grant.
  bridge().ScriptSignIn(true, 1);
  // No frame runs between the two taps, so the second finds the first request still unanswered.
  Tap("daily_gift.btn_get_dg");
  Tap("daily_gift.btn_get_dg");
  EXPECT_EQ(SignInRequests(), 1);
  Frames(60);
  EXPECT_EQ(pd.m_gold, 100);
  EXPECT_EQ(pd.m_opennum, 2);
  // Closing the window drops the question: its late answer grants nothing.
  pd.m_openreg = true;
  bridge().ScriptSignIn(true, 1);
  Tap("daily_gift.btn_get_dg");
  Tap("daily_gift.btn_cancel_dg");
  EXPECT_FALSE(ui().IsOpen("daily_gift"));
  Frames(60);
  EXPECT_EQ(pd.m_opennum, 2);
}

TEST_F(DailyGiftTest, BackClosesTheWindow) {
  Open();
  ui().KeyDown(27);
  ui().KeyUp(27);
  EXPECT_FALSE(ui().IsOpen("daily_gift"));
}

}  // namespace
