#pragma once
// Texts of the energy counter and its countdown, built in place without the heap.

#include <string_view>

namespace core {

class CountdownText {
 public:
  // Minutes and seconds joined by ":", each with a leading 0 below 10 (545 s: "09:05").
  static CountdownText MinutesSeconds(long long seconds);
  // Two whole numbers joined by "/" (7 of 20: "7/20").
  static CountdownText Fraction(long long count, long long of);
  std::string_view View() const { return {buf_, size_}; }

 private:
  void Append(long long value, bool two_digits);
  void Append(char c) {
    if (size_ < sizeof buf_) buf_[size_++] = c;
  }
  char buf_[48];
  std::size_t size_ = 0;
};

}  // namespace core
