/*
 * Turns numbers, ratios, times and vectors into text or whole values without using the locale.
 */
#include "core/format.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/vector3.hpp"

namespace core {

// The shortest text of a double takes at most 24 characters, so it fits the 32 of buf_.
NumberChars::NumberChars(double value) {
  if (value == 0) value = 0;  // folds -0
  size_ = static_cast<std::size_t>(std::to_chars(buf_, buf_ + sizeof buf_, value).ptr - buf_);
}

std::string NumberText(double value) {
  return std::string(NumberChars(value).View());
}

int WholePercent(double ratio) {
  // Rounding matters because 0.29 * 100 is slightly below 29 in binary; a plain cast would give
  // 28.
  return static_cast<int>(std::lround(ratio * 100));
}

std::string TimeSecMsecStr(double seconds) {
  // Written as a negated test so that NaN is caught as well.
  if (!(seconds > 0) || !std::isfinite(seconds)) return "0.0";
  // The small bias keeps values like 2.3 from truncating to 2.2 through binary rounding.
  const double tenths = std::floor(seconds * 10.0 + 1e-9);
  const double whole = std::floor(tenths / 10.0);
  // For 75.48, tenths is 754, whole 75 and digit 4, giving "75.4". The clamp keeps the digit a
  // single character.
  const double digit = std::clamp(tenths - whole * 10.0, 0.0, 9.0);
  char buf[400];
  const auto res = std::to_chars(buf, buf + sizeof buf, whole, std::chars_format::fixed, 0);
  return std::string(buf, res.ptr) + "." + static_cast<char>('0' + static_cast<int>(digit));
}

std::string Vector3::Print() const {
  std::string out = "(";
  out.append(NumberText(x)).append(",").append(NumberText(y)).append(",");
  out.append(NumberText(z)).append(")");
  return out;
}

}  // namespace core
