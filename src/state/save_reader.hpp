#pragma once
// Reading values back from the save table. Absent keys leave the field as it is.

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/log.hpp"
#include "platform/save_table.hpp"

namespace state {

class SaveReader {
 public:
  SaveReader(const platform::SaveTable& table, core::Log& log) : table_(table), log_(log) {}

  const platform::SaveTable& Table() const { return table_; }

  // Plain amounts: taken as stored, unless the field cannot hold the number at all.
  template <typename T>
  void Read(std::string_view key, T& field) const {
    auto v = table_.GetNumber(key);
    if (!v) return;
    if (!Fits<T>(*v)) {
      log_.Problem("save: " + std::string(key) + " cannot be held, kept as it was");
      return;
    }
    field = static_cast<T>(*v);
  }

  // An index into a table: outside min..max it falls back to the default, with a log line.
  template <typename T>
  void ReadIndex(std::string_view key, T& field, T min, T max, T fallback) const {
    auto v = table_.GetNumber(key);
    if (!v) return;
    if (*v != std::floor(*v) || *v < static_cast<double>(min) || *v > static_cast<double>(max)) {
      log_.Problem("save: " + std::string(key) + " out of range, using the default");
      field = fallback;
      return;
    }
    field = static_cast<T>(*v);
  }

  // Whether a stored number converts to the field's type without leaving its range.
  template <typename T>
  static bool Fits(double v) {
    if (!std::isfinite(v)) return false;
    if constexpr (std::is_integral_v<T>)
      return v > static_cast<double>(std::numeric_limits<T>::min()) - 1.0 &&
             v < static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
    return true;
  }

  core::Log& Log() const { return log_; }

 private:
  const platform::SaveTable& table_;
  core::Log& log_;
};

}  // namespace state
