#pragma once
// Adding an outside amount to an int counter: a sum past the counter's range stops at its end.

#include <algorithm>
#include <limits>

namespace core {

// field + amount, held within the range of int; true when it had to be held.
inline bool AddSaturating(int& field, long long amount) {
  const long long sum = static_cast<long long>(field) + amount;
  const long long held =
      std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  field = static_cast<int>(held);
  return held != sum;
}

}  // namespace core
