#pragma once
// exl_ai_info: the AI cars' item profiles, weights held in whole tenths.

#include <array>

#include "data/json_reader.hpp"

namespace data {

inline constexpr int kAiProfileCount = 10;
inline constexpr int kProfileItemCount = 6;

using AiProfile = std::array<int, kProfileItemCount>;  // tenths by item id 1..6

class AiTable {
 public:
  static AiTable Load(const JsonReader& in);

  int ai_count = 0;

  // Profile "ai_<n>"; nothing for n outside 0..9.
  const AiProfile* Profile(int n) const;
  // The free item for the caller's draw p = RandomInt(1, 10): the first item whose running sum
  // of tenths reaches p; 0 when none does (profile ai_0, or an unknown profile).
  int Draw(int profile, int p) const;
  // Whether a chance of `tenths` lets a due item timer draw, for the caller's p = RandomInt(1, 10).
  static bool ChancePasses(int tenths, int p) { return tenths >= p; }

 private:
  std::array<AiProfile, kAiProfileCount> profiles_{};
};

}  // namespace data
