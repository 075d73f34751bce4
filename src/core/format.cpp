#include "core/format.hpp"

#include <charconv>
#include <cmath>

#include "core/vector3.hpp"

namespace core {

std::string NumberText(double value) {
  if (value == 0) return "0";  // also folds -0
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, res.ptr);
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
