#pragma once
// Race times as the game shows them: minutes, seconds and hundredths, "m:ss:cc".

#include <cstddef>
#include <string_view>

namespace core {

// What a display with no time shows.
inline constexpr std::string_view kNoTime = "--:--:--";

struct TimeParts {
  int minutes = 0;
  int seconds = 0;
  int hundredths = 0;
  // "m:ss:cc", held in place so a frame can format without the heap.
  std::string_view Text() const { return {text_, size_}; }

  char text_[24] = {};
  std::size_t size_ = 0;
};

// Seconds split and written as m:ss:cc. Hundredths round half up and a rounding to 100
// carries into the seconds and on into the minutes; negative or non-finite input is 0.
TimeParts TimeToString(double seconds);

}  // namespace core
