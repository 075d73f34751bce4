#include "host/headless_clock.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace host {

long long DaysFromCivil(int y, int m, int d) {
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
  int offset = offset_;
  if (dst_ && epoch >= dst_->start && epoch < dst_->end) offset += dst_->extra;
  return offset;
}

platform::LocalTime HeadlessClock::Local(double epoch) const {
  // Stored times come from save files; one far outside any calendar must not overflow it.
  constexpr double kLimit = 1e13;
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
  // The offset depends on the instant; two passes settle it around a change.
  double epoch = local - offset_;
  epoch = local - OffsetAt(epoch);
  return local - OffsetAt(epoch);
}

double HeadlessClock::LocalMidnight(double epoch) const {
  const platform::LocalTime t = Local(epoch);
  return FromLocal(t.year, t.month, t.day, 0, 0, 0);
}

}  // namespace host
