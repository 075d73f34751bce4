#pragma once
// Numbers and race times as the pages show them.

#include <string>
#include <string_view>

namespace core {

// Shortest decimal text of a number: whole values without a fractional part.
std::string NumberText(double value);

// The same text held in place, for lines built without the heap.
class NumberChars {
 public:
  explicit NumberChars(double value);
  std::string_view View() const { return {buf_, size_}; }

 private:
  char buf_[32];
  std::size_t size_;
};

// A ratio as a whole percent, rounded to the nearest (0.07 is 7).
int WholePercent(double ratio);

// Seconds truncated to tenths, with exactly one decimal; 0.0 for zero, negative or invalid.
std::string TimeSecMsecStr(double seconds);

}  // namespace core
