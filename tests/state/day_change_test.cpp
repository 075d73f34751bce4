/*
 * Checks how loading a save decides whether a new local calendar day has begun and what that
 * changes. The stored beforetime is compared with local midnight of the fixture's clock; on a new
 * day the tasks are drawn again, the challenge moves on and the race tickets are set anew. Sign-in
 * depends on opentime instead. The clock has to be set before Load, which takes the decision.
 */
#include <gtest/gtest.h>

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
