#include "core/format.hpp"

#include <charconv>
#include <cmath>

#include "core/vector3.hpp"

namespace core {

NumberChars::NumberChars(double value) {
  if (value == 0) value = 0;  // folds -0
  size_ = static_cast<std::size_t>(std::to_chars(buf_, buf_ + sizeof buf_, value).ptr - buf_);
}

std::string NumberText(double value) {
  return std::string(NumberChars(value).View());
}

std::string TimeSecMsecStr(double seconds) {
  if (!(seconds > 0) || !std::isfinite(seconds)) return "0.0";
  // The small bias keeps values like 2.3 from truncating to 2.2 through binary rounding.
  const auto tenths = static_cast<long long>(std::floor(seconds * 10.0 + 1e-9));
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

std::string Vector3::Print() const {
  std::string out = "(";
  out.append(NumberText(x)).append(",").append(NumberText(y)).append(",");
  out.append(NumberText(z)).append(")");
  return out;
}

}  // namespace core
