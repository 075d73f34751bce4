#pragma once
// Colours as red, green and blue from 0 to 1, and the named ones.

namespace core {

struct Color {
  double r = 1, g = 1, b = 1;
  bool operator==(const Color&) const = default;
};

inline constexpr Color WHITE{1, 1, 1};
inline constexpr Color RED{1, 0, 0};
inline constexpr Color GREEN{0, 1, 0};
inline constexpr Color BLUE{0, 0, 1};
inline constexpr Color Black{0, 0, 0};

}  // namespace core
