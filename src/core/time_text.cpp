#include "core/time_text.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace core {

namespace {
// Far beyond any race; keeps the minutes inside an int.
constexpr double kLongest = 1e9;
}  // namespace

TimeParts TimeToString(double t) {
  if (!std::isfinite(t) || t < 0) t = 0;
  t = std::min(t, kLongest);
  double minutes = std::floor(t / 60);
  const double rest = t - 60 * minutes;
  double seconds = std::floor(rest);
  // Half up: a fraction of 0.5 hundredths or more counts as the next hundredth.
  double hundredths = std::floor(100 * (rest - seconds) + 0.5);
  if (hundredths >= 100) {
    hundredths -= 100;
    seconds += 1;
  }
  if (seconds >= 60) {
    seconds -= 60;
    minutes += 1;
  }
  TimeParts out;
  out.minutes = static_cast<int>(minutes);
  out.seconds = static_cast<int>(seconds);
  out.hundredths = static_cast<int>(hundredths);
  const int n = std::snprintf(out.text_, sizeof out.text_, "%d:%02d:%02d", out.minutes, out.seconds,
                              out.hundredths);
  out.size_ = static_cast<std::size_t>(std::clamp(n, 0, static_cast<int>(sizeof out.text_) - 1));
  return out;
}

}  // namespace core
