#pragma once
// Values by car or racer level 1..10. Every read clamps the level, so a saved
// level out of range still finds a value.

#include <algorithm>
#include <array>
#include <cstddef>

#include "data/json_reader.hpp"

namespace data {

inline constexpr int kLevelSteps = 10;

template <typename T>
struct PerLevel {
  std::array<T, kLevelSteps> values{};

  T At(int level) const {
    return values[static_cast<std::size_t>(std::clamp(level, 1, kLevelSteps) - 1)];
  }
};

// Exactly ten numbers, each within [min, max].
inline PerLevel<double> ReadPerLevel(const JsonReader& in, double min, double max) {
  in.RequireSize(kLevelSteps);
  PerLevel<double> out;
  for (std::size_t i = 0; i < out.values.size(); ++i)
    out.values[i] = in.NumberAt(i, min, max);
  return out;
}

}  // namespace data
