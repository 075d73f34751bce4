#include "core/time_text.hpp"

#include <algorithm>
#include <cmath>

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
  // Written by hand: the HUD formats its race time every frame, and printf is most of that.
  char minute_digits[12];
  std::size_t n = 0;
  for (int m = out.minutes; n == 0 || m > 0; m /= 10)
    minute_digits[n++] = static_cast<char>('0' + m % 10);
  char* at = out.text_;
  while (n > 0)
    *at++ = minute_digits[--n];
  for (const int two : {out.seconds, out.hundredths}) {
    *at++ = ':';
    *at++ = static_cast<char>('0' + two / 10);
    *at++ = static_cast<char>('0' + two % 10);
  }
  out.size_ = static_cast<std::size_t>(at - out.text_);
  return out;
}

}  // namespace core
