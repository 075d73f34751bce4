#pragma once
// Adding an outside amount to an int counter: a sum past the counter's range stops at its end.

#include <algorithm>
#include <limits>

namespace core {

inline void AddSaturating(int& field, long long amount) {
  const long long sum = static_cast<long long>(field) + amount;
  field = static_cast<int>(
      std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace core
