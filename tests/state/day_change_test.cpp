#include <gtest/gtest.h>

#include <optional>

#include "economy/daily_gift.hpp"
#include "economy/shop_pages.hpp"
#include "support/game_fixture.hpp"

namespace {

using testing_support::GameFixture;

constexpr double kDay = 86400;

// Local midnight of the fixture's clock (2026-12-26, UTC+1).
double Today(GameFixture& f) {
  return f.clock().LocalMidnight(f.clock().Now());
}

// Builds a save whose two times the caller chooses. The rest is fixed so that a change shows:
// challenge day 3, tasks 2, 4 and 6, and no online tickets.
platform::SaveTable Stored(double beforetime, double opentime) {
  platform::SaveTable t;
  t.SetNumber("beforetime", beforetime);
  t.SetNumber("opentime", opentime);
  t.SetNumber("challengeday", 3);
  t.SetNumber("id_1", 2);
  t.SetNumber("task_1", 5);
  t.SetNumber("id_2", 4);
  t.SetNumber("task_2", 1);
  t.SetNumber("id_3", 6);
  t.SetNumber("task_3", 0);
  t.SetNumber("netrace_count", 0);
  return t;
}

TEST(DayChange, SameDayRestoresTasksAndANewDayDrawsAfresh) {
  GameFixture f;
  // Shortly after midnight the UTC date is still the day before (23:30), so days counted in UTC
  // would give another answer.
  f.clock().Set(Today(f) + 1800);  // 00:30 local
  auto& g = f.game();
  g.Load(Stored(Today(f), Today(f)));
  EXPECT_EQ(g.playerdata.m_newday, 0);
  EXPECT_EQ(g.Task.m_taskids, (std::array<int, 3>{2, 4, 6}));
  EXPECT_EQ(g.Task.Entry(2).stage, 5);
  EXPECT_EQ(g.Challenge.day, 3);
  EXPECT_EQ(g.playerdata.m_netrace_count, 0);
  EXPECT_FALSE(g.playerdata.m_openreg);

  GameFixture other;
  other.clock().Set(Today(other) + 1800);
  auto& h = other.game();
  // Both times are one day back, so the challenge goes from 3 to 4, the tickets are set again and
  // sign-in opens.
  h.Load(Stored(Today(other) - kDay, Today(other) - kDay));
  EXPECT_EQ(h.playerdata.m_newday, 1);
  EXPECT_EQ(h.playerdata.m_beforetime, Today(other));
  EXPECT_EQ(h.Challenge.day, 4);
  EXPECT_EQ(h.playerdata.m_netrace_count, 1);
  EXPECT_EQ(h.playerdata.m_festrace_count, 1);
  EXPECT_TRUE(h.playerdata.m_openreg);
  EXPECT_TRUE(h.log.Contains("new day"));
}

TEST(DayChange, AFirstLoadWithoutBeforetimeBeginsANewDay) {
  GameFixture f;
  f.game().Load(platform::SaveTable{});
  EXPECT_EQ(f.game().playerdata.m_newday, 1);
  EXPECT_EQ(f.game().playerdata.m_beforetime, Today(f));
}

TEST(DayChange, ASecondLoadBeforeASaveRunsNoSecondNewDay) {
  GameFixture f;
  f.bridge().Save();  // a save from yesterday
  platform::SaveTable stored = Stored(Today(f) - kDay, 0);
  auto& g = f.game();
  // This load must remember that the day was handled, because the stored table still says
  // yesterday when it is loaded again.
  g.Load(stored);
  const auto tasks = g.Task.m_taskids;
  EXPECT_EQ(g.Challenge.day, 4);
  g.Load(stored);  // the title page opened again; nothing was saved in between
  // A second draw would swap the player's tasks, and a second step would put the challenge on day
  // 5.
  EXPECT_EQ(g.Task.m_taskids, tasks);
  EXPECT_EQ(g.Challenge.day, 4);
  EXPECT_EQ(g.playerdata.m_beforetime, Today(f));
  int new_days = 0;
  for (const auto& line : g.log.Lines())
    new_days += line == "new day" ? 1 : 0;
  EXPECT_EQ(new_days, 1);

  // After a save, the next load is the same day.
  platform::SaveTable now;
  // The new save carries today's beforetime, so the day is known from the table itself.
  g.Save(now);
  g.Load(now);
  EXPECT_EQ(g.playerdata.m_newday, 0);
  EXPECT_EQ(g.Challenge.day, 4);
}

TEST(DayChange, TheShortDayOfSummerTimeIsANewDay) {
  GameFixture f;
  // 2026-03-29: clocks go forward at 02:00 local; that calendar day lasts 23 hours.
  const double change = 1774746000.0;
  f.clock().SetDaylightSaving(change, change + 200 * kDay);
  const double sunday = f.clock().FromLocal(2026, 3, 29, 0, 0, 0);
  const double monday = f.clock().FromLocal(2026, 3, 30, 0, 0, 0);
  // Proves that the clock change took effect; with a day of 24 hours the test would show nothing.
  ASSERT_EQ(monday - sunday, 23 * 3600.0);
  // At 00:10 on Monday just 23 hours and 10 minutes have passed since Sunday's midnight, so
  // waiting for 86400 seconds would miss the new day.
  f.clock().Set(monday + 600);
  f.game().Load(Stored(sunday, sunday));
  EXPECT_EQ(f.game().playerdata.m_newday, 1);
  EXPECT_TRUE(f.game().playerdata.m_openreg);
}

// The tickets of a new day are set from the VIP row, whatever was left the day before.
TEST(DayChange, ANewDaySetsTheTicketsOfTheVipLevel) {
  for (int vip = 0; vip <= 5; ++vip) {
    for (const char* channel : {"android_zevo", "ios_zevo", "android_xiaomi"}) {
      GameFixture f;
      f.bridge().SetShellChannel(channel);
      // Read after the channel is set, so that the expected numbers come from the row in use for
      // that channel.
      const data::VipRow& row = f.game().VipRow();
      platform::SaveTable t = Stored(Today(f) - kDay, 0);
      t.SetNumber("vip", vip);
      // Leftovers above and at zero: tickets must be replaced, neither added to nor kept.
      t.SetNumber("netrace_count", 7);
      t.SetNumber("festrace_count", 0);
      f.game().Load(t);
      const auto& p = f.game().playerdata;
      EXPECT_EQ(p.m_netrace_count, row.base_online_tickets + row.Level(vip).net_online)
          << channel << " vip " << vip;
      EXPECT_EQ(p.m_festrace_count, row.base_festival_tickets + row.Level(vip).net_festival)
          << channel << " vip " << vip;
      // Fixed numbers catch a wrong table, which the sums above would follow: VIP 3 gives 4 online
      // tickets on these channels.
      EXPECT_EQ(p.m_netrace_count, 1 + vip) << channel;  // the rows as shipped
    }
  }
}

TEST(DayChange, SignInOpensOnANewCalendarDay) {
  struct Case {
    double opentime_days_ago;  // 0 = claimed today, -1 = never
    bool open;
  };
  const Case cases[] = {{0, false}, {1, true}, {5, true}, {-1, true}};
  for (const auto& c : cases) {
    GameFixture f;
    f.clock().Set(Today(f) + 1800);  // 00:30
    // A stored 0 stands for no sign-in so far; otherwise opentime is the midnight that many days
    // back.
    const double opentime = c.opentime_days_ago < 0 ? 0 : Today(f) - c.opentime_days_ago * kDay;
    f.game().Load(Stored(Today(f), opentime));
    EXPECT_EQ(f.game().playerdata.m_openreg, c.open) << c.opentime_days_ago;
    // m_nowtime holds the day's midnight, not the 00:30 the clock shows.
    EXPECT_EQ(f.game().playerdata.m_nowtime, Today(f));
  }
}

// What a load found: a new day, and whether the sign-in gift is open.
struct Found {
  bool new_day, sign_in;
  bool operator==(const Found&) const = default;
};

Found LoadFrom(GameFixture& f, const platform::SaveTable& t) {
  f.game().Load(t);
  return {f.game().playerdata.m_newday == 1, f.game().playerdata.m_openreg};
}

// The day and the sign-in follow the local calendar date, across month and year ends and
// across a change of time zone, where each stored time keeps the offset it was taken under.
TEST(DayChange, NewDaysFollowTheLocalCalendarAcrossMonthYearAndTimeZone) {
  struct Case {
    const char* what;
    int stored[3];                // the day last begun and signed in, at UTC+1
    int now[5];                   // year, month, day, hour, minute, local after any change
    std::optional<int> moved_to;  // a time-zone change at noon of the stored day
    bool new_day;
  };
  const Case cases[] = {
      {"year end", {2026, 12, 31}, {2027, 1, 1, 0, 30}, std::nullopt, true},
      {"month end", {2026, 4, 30}, {2026, 5, 1, 0, 30}, std::nullopt, true},
      {"last second of the year", {2026, 12, 31}, {2026, 12, 31, 23, 59}, std::nullopt, false},
      {"last minute of April", {2026, 4, 30}, {2026, 4, 30, 23, 59}, std::nullopt, false},
      // New Year's night in UTC, still New Year's Eve where the player now is.
      {"west over the year end", {2026, 12, 31}, {2026, 12, 31, 20, 0}, -5 * 3600, false},
      // Still New Year's Eve at home, New Year's Day where the player now is.
      {"east over the year end", {2026, 12, 31}, {2027, 1, 1, 0, 30}, 9 * 3600, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameFixture f;
    f.clock().SetUtcOffset(3600);
    const double stored = f.clock().FromLocal(c.stored[0], c.stored[1], c.stored[2], 0, 0, 0);
    if (c.moved_to) f.clock().ChangeOffsetAt(stored + 12 * 3600, *c.moved_to);
    f.clock().Set(f.clock().FromLocal(c.now[0], c.now[1], c.now[2], c.now[3], c.now[4], 59));
    EXPECT_EQ(LoadFrom(f, Stored(stored, stored)), (Found{c.new_day, c.new_day}));
  }
}

// The clock set back a day: no second new day on the date already begun, and the day
// after it begins as it should.
TEST(DayChange, AClockSetBackADayNeitherRepeatsNorFreezesTheDay) {
  GameFixture f;
  const auto at = [&f](int month, int day, int hour) {
    const int year = month == 12 ? 2026 : 2027;
    f.clock().Set(f.clock().FromLocal(year, month, day, hour, 0, 0));
  };
  const auto reopen = [&f](const platform::SaveTable& t) {
    f.Restart();
    return LoadFrom(f, t);
  };
  platform::SaveTable t = Stored(f.clock().FromLocal(2026, 12, 31, 0, 0, 0),
                                 f.clock().FromLocal(2026, 12, 31, 0, 0, 0));
  at(1, 1, 10);
  EXPECT_EQ(reopen(t), (Found{true, true}));
  const int challenge_day = f.game().Challenge.day;
  f.host().ui().OpenWindow("daily_gift");
  ASSERT_EQ(f.game().pages.shop.daily_gift.Event_Get(platform::FromCode{}), 1);
  f.game().Save(t);
  at(12, 31, 10);  // set back a day
  EXPECT_EQ(reopen(t), (Found{false, false}));
  f.game().Save(t);
  at(1, 1, 15);  // the date already begun
  EXPECT_EQ(reopen(t), (Found{false, false}));
  f.game().Save(t);
  at(1, 2, 8);
  EXPECT_EQ(reopen(t), (Found{true, true}));
  EXPECT_EQ(f.game().Challenge.day, challenge_day + 1);
}

TEST(DayChange, TheChallengeRestartsAfterDaySeven) {
  GameFixture f;
  // Three days have gone by, yet day 7 leads to day 1 and not to day 3: missed days are not
  // counted on. The stars are cleared and the gold stays.
  platform::SaveTable t = Stored(Today(f) - 3 * kDay, 0);
  t.SetNumber("challengeday", 7);
  t.SetNumber("challengestar1", 3);
  t.SetNumber("challengegold", 250);
  f.game().Load(t);
  EXPECT_EQ(f.game().Challenge.day, 1);
  EXPECT_EQ(f.game().Challenge.stars[0], 0);
  EXPECT_EQ(f.game().Challenge.gold, 250);
}

}  // namespace
