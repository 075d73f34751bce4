#include <gtest/gtest.h>

#include <limits>

#include "host/headless_clock.hpp"

namespace {

TEST(HeadlessClock, LocalCalendarWithAnOffset) {
  host::HeadlessClock clock(0, 3600);
  const double t = clock.FromLocal(2026, 12, 26, 0, 30, 0);
  EXPECT_EQ(t, 1798241400.0);  // 2026-12-25 23:30 UTC
  const auto local = clock.Local(t);
  EXPECT_EQ(local.year, 2026);
  EXPECT_EQ(local.month, 12);
  EXPECT_EQ(local.day, 26);
  EXPECT_EQ(local.hour, 0);
  EXPECT_EQ(local.minute, 30);
  EXPECT_EQ(local.weekday, 6);  // a Saturday
  EXPECT_EQ(clock.LocalMidnight(t), t - 1800);
}

TEST(HeadlessClock, DaylightSavingShortensTheDay) {
  host::HeadlessClock clock(0, 3600);
  // Clocks go forward at 2026-03-29 02:00 local (01:00 UTC).
  const double change = 1774746000.0;
  clock.SetDaylightSaving(change, change + 200 * 86400.0);
  const double before = clock.FromLocal(2026, 3, 29, 0, 0, 0);
  const double after = clock.FromLocal(2026, 3, 30, 0, 0, 0);
  EXPECT_EQ(after - before, 23 * 3600.0);
  EXPECT_EQ(clock.Local(change).hour, 3);
  EXPECT_EQ(clock.LocalMidnight(change + 3600), before);
}

// Stored times come from save files: any number must give some day, never a fault.
TEST(HeadlessClock, TimesFarOutsideTheCalendarStillGiveADay) {
  host::HeadlessClock clock(1798273800.0, 3600);
  const double today = clock.LocalMidnight(clock.Now());
  for (double far : {-1e300, -1e15, -std::numeric_limits<double>::infinity()})
    EXPECT_LT(clock.LocalMidnight(far), today) << far;
  for (double far : {1e300, 1e15, std::numeric_limits<double>::infinity()})
    EXPECT_GT(clock.LocalMidnight(far), today) << far;
  EXPECT_EQ(clock.Local(std::numeric_limits<double>::quiet_NaN()).year, 1970);
}

TEST(HeadlessClock, CivilDaysRoundTrip) {
  for (long long d : {-1000LL, 0LL, 19000LL, 20813LL, 60000LL}) {
    int y, m, day;
    host::CivilFromDays(d, y, m, day);
    EXPECT_EQ(host::DaysFromCivil(y, m, day), d);
  }
}

// Offset changes keep the offset each instant had: local times an autumn change repeats are
// read as their first showing, those a spring change skips under the offset before it, and
// midnight of each day is the instant it showed.
TEST(HeadlessClock, OffsetChangesKeepEachInstantsOwnOffset) {
  host::HeadlessClock clock(0, 3600);
  const double spring = 1774746000.0;  // 2026-03-29 01:00 UTC, 02:00 local: on to +02:00
  clock.ChangeOffsetAt(spring, 7200);
  const double autumn = 1792890000.0;  // 2026-10-25 01:00 UTC, 03:00 local: back to +01:00
  clock.ChangeOffsetAt(autumn, 3600);
  struct Case {
    int month, day, hour, minute;
    double epoch;
  };
  const Case cases[] = {
      {10, 25, 0, 0, 1792879200.0},   // midnight before the change, under +02:00
      {10, 25, 2, 30, 1792888200.0},  // shown twice: the first time, 00:30 UTC
      {10, 25, 4, 0, 1792897200.0},   // after the change, under +01:00
      {10, 26, 0, 0, 1792969200.0},   // the next midnight, under +01:00
      {3, 29, 2, 30, 1774747800.0},   // skipped: read under +01:00
      {3, 29, 12, 0, 1774778400.0},   // after the change, under +02:00
  };
  for (const Case& c : cases) {
    EXPECT_EQ(clock.FromLocal(2026, c.month, c.day, c.hour, c.minute, 0), c.epoch)
        << c.month << "-" << c.day << " " << c.hour << ":" << c.minute;
  }
  EXPECT_EQ(clock.OffsetAt(autumn - 1), 7200);
  EXPECT_EQ(clock.OffsetAt(autumn), 3600);
  EXPECT_EQ(clock.Local(autumn).hour, 2);
  EXPECT_EQ(clock.LocalMidnight(autumn + 3 * 3600), 1792879200.0);
}

}  // namespace
