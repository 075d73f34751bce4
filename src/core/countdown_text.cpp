#include "core/countdown_text.hpp"

#include <charconv>

namespace core {

CountdownText CountdownText::MinutesSeconds(long long seconds) {
  CountdownText out;
  if (seconds < 0) seconds = 0;
  out.Append(seconds / 60, true);
  out.Append(':');
  out.Append(seconds % 60, true);
  return out;
}

CountdownText CountdownText::Fraction(long long count, long long of) {
  CountdownText out;
  out.Append(count, false);
  out.Append('/');
  out.Append(of, false);
  return out;
}

void CountdownText::Append(long long value, bool two_digits) {
  if (two_digits && value >= 0 && value < 10) Append('0');
  // 20 digits and a sign fit a long long; two of them, a separator and a 0 fit the buffer.
  size_ =
      static_cast<std::size_t>(std::to_chars(buf_ + size_, buf_ + sizeof buf_, value).ptr - buf_);
}

}  // namespace core
