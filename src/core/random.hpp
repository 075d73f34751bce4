#pragma once
// The game's random numbers. Every draw takes one uniform value 0 <= r < 1
// from the caller's source, so that the platform's draw can be scripted.

#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

namespace core {

// floor(r * (max - min) + min + 0.5): both ends come up half as often as inner values.
inline int RandomInt(double r, int min, int max) {
  if (min == max) return min;
  int v = static_cast<int>(std::floor(r * (max - min) + min + 0.5));
  // r < 1 keeps v within the range; a faulty source must not index out of it.
  if (v < std::min(min, max)) v = std::min(min, max);
  if (v > std::max(min, max)) v = std::max(min, max);
  return v;
}

inline double RandomFloat(double r, double min, double max) { return r * (max - min) + min; }

// The element at position RandomInt(1, size); nothing for an empty list.
template <typename T>
std::optional<T> GetRandomMember(double r, const std::vector<T>& list) {
  if (list.empty()) return std::nullopt;
  return list[static_cast<std::size_t>(RandomInt(r, 1, static_cast<int>(list.size())) - 1)];
}

// The logic's own seeded generator (splitmix64), the same sequence on every platform.
class SeededRandom {
 public:
  explicit SeededRandom(unsigned long long seed = 1) : state_(seed) {}
  void Seed(unsigned long long seed) { state_ = seed; }
  unsigned long long Next() {
    unsigned long long z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // Uniform 0 <= r < 1 from the top 53 bits.
  double Uniform() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

 private:
  unsigned long long state_;
};

}  // namespace core
