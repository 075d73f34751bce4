/*
 * Turns epoch seconds into local calendar time and back, under a list of offset changes kept
 * sorted by instant. Both directions ask OffsetAt which offset rules an instant and cross between
 * day numbers and dates through the two civil-date functions. LocalMidnight chains them: it reads
 * the local date, then converts 00:00:00 of that date back to an instant.
 */
#include "host/headless_clock.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <iterator>
#include <optional>

namespace host {

long long DaysFromCivil(int y, int m, int d) {
  // January and February count as months of the year before, which puts a leap day at the year's
  // end. 1970-01-01 becomes year 1969 with era 4, yoe 369, doy 306 and doe 135080, and 4 * 146097
  // + 135080 - 719468 gives 0.
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void CivilFromDays(long long z, int& year, int& month, int& day) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long doe = z - era * 146097;
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

HeadlessClock::HeadlessClock() {
  const auto now = std::chrono::system_clock::now();
  now_ = std::floor(std::chrono::duration<double>(now.time_since_epoch()).count());
  const std::time_t t = static_cast<std::time_t>(now_);
  std::tm local{};
  localtime_r(&t, &local);
  offset_ = static_cast<int>(local.tm_gmtoff);
}

int HeadlessClock::OffsetAt(double epoch) const {
  // upper_bound steps past a change made exactly at epoch, so a change is already in force at its
  // own instant.
  const auto after = std::upper_bound(changes_.begin(), changes_.end(), epoch,
                                      [](double t, const Change& c) { return t < c.at; });
  return after == changes_.begin() ? offset_ : std::prev(after)->offset;
}

void HeadlessClock::ChangeOffsetAt(double epoch, int seconds) {
  const auto at = std::lower_bound(changes_.begin(), changes_.end(), epoch,
                                   [](const Change& c, double t) { return c.at < t; });
  if (at != changes_.end() && at->at == epoch)
    at->offset = seconds;
  else
    changes_.insert(at, {epoch, seconds});
}

void HeadlessClock::SetDaylightSaving(double start, double end, int extra_seconds) {
  // Read before the first insertion; afterwards OffsetAt(start) would return the raised offset,
  // and the change at end would not restore the old one.
  const int standard = OffsetAt(start);
  ChangeOffsetAt(start, standard + extra_seconds);
  ChangeOffsetAt(end, standard);
}

platform::LocalTime HeadlessClock::Local(double epoch) const {
  // Stored times come from save files; one far outside any calendar must not overflow it.
  constexpr double kLimit = 1e13;
  // clamp lets NaN through, and casting it to an integer below would be undefined.
  if (std::isnan(epoch)) epoch = 0;
  epoch = std::clamp(epoch, -kLimit, kLimit);
  const double local = std::floor(epoch) + OffsetAt(epoch);
  const auto days = static_cast<long long>(std::floor(local / 86400.0));
  const auto secs = static_cast<long long>(local - static_cast<double>(days) * 86400.0);
  platform::LocalTime t;
  CivilFromDays(days, t.year, t.month, t.day);
  t.hour = static_cast<int>(secs / 3600);
  t.minute = static_cast<int>(secs / 60 % 60);
  t.second = static_cast<int>(secs % 60);
  t.weekday = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
  return t;
}

double HeadlessClock::FromLocal(int year, int month, int day, int hour, int minute,
                                int second) const {
  const double local = static_cast<double>(DaysFromCivil(year, month, day)) * 86400.0 +
                       hour * 3600.0 + minute * 60.0 + second;
  // The earliest instant that shows this local time under the offset in force then; a local
  // time that a change forward skips is read under the offset before the change.
  auto fits = [&](int offset) { return OffsetAt(local - offset) == offset; };
  std::optional<double> earliest;
  auto consider = [&](int offset) {
    if (fits(offset) && (!earliest || local - offset < *earliest)) earliest = local - offset;
  };
  consider(offset_);
  for (const Change& c : changes_)
    consider(c.offset);
  if (earliest) return *earliest;
  // No offset fits, so look for the change that skipped this time. With a change from 0 to 3600 at
  // 7200, local 9000 gives instant 9000 under 0 and 5400 under 3600, and neither fits. The offset
  // before the change is used: 9000 is returned, which Local shows as 12600.
  int before = offset_;
  for (const Change& c : changes_) {
    if (local - before >= c.at && local - c.offset < c.at) return local - before;
    before = c.offset;
  }
  return local - before;
}

double HeadlessClock::LocalMidnight(double epoch) const {
  const platform::LocalTime t = Local(epoch);
  return FromLocal(t.year, t.month, t.day, 0, 0, 0);
}

}  // namespace host
