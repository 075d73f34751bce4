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

}  // namespace
