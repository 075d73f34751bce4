/*
 * Loads the AI item profiles and picks an item from one by weighted draw. Load turns the
 * fractional weights into whole tenths, so the sums and the comparisons in Draw are exact integer
 * arithmetic.
 */
#include "data/ai_data.hpp"

#include <cmath>
#include <numeric>
#include <string>

#include "data/key_set.hpp"

namespace data {

AiTable AiTable::Load(const JsonReader& in) {
  RequireKeySet(in, {"ai_count", "ai_0", "ai_1", "ai_2", "ai_3", "ai_4", "ai_5", "ai_6", "ai_7",
                     "ai_8", "ai_9"});
  AiTable table;
  table.ai_count = in.Int("ai_count");
  if (table.ai_count != kAiProfileCount)
    in.At("ai_count").Fail("must be " + std::to_string(kAiProfileCount));
  for (int n = 0; n < kAiProfileCount; ++n) {
    const JsonReader weights = in.At("ai_" + std::to_string(n));
    weights.RequireSize(kProfileItemCount);
    AiProfile& profile = table.profiles_[static_cast<std::size_t>(n)];
    for (std::size_t i = 0; i < profile.size(); ++i) {
      const JsonReader w = weights.At(i);
      const double v = w.Number(0, 1);
      const double tenths = std::round(v * 10);
      // The tolerance absorbs floating-point error in the product; a weight of 0.25 gives 2.5,
      // which is 0.5 away from its rounded value, and fails.
      if (std::fabs(v * 10 - tenths) > 1e-9) w.Fail("must be whole tenths");
      profile[i] = static_cast<int>(tenths);
    }
    const int sum = std::accumulate(profile.begin(), profile.end(), 0);
    // A sum of 10 means each p from 1 to 10 lands on an item.
    if (sum != 0 && sum != 10)
      weights.Fail("weights must add up to 1 (or all be 0), add up to " + std::to_string(sum) +
                   " tenths");
  }
  return table;
}

const AiProfile* AiTable::Profile(int n) const {
  if (n < 0 || n >= kAiProfileCount) return nullptr;
  return &profiles_[static_cast<std::size_t>(n)];
}

int AiTable::Draw(int profile, int p) const {
  const AiProfile* weights = Profile(profile);
  if (!weights) return 0;
  int sum = 0;
  for (std::size_t i = 0; i < weights->size(); ++i) {
    sum += (*weights)[i];
    // With weights 3, 0, 7, 0, 0, 0, p = 3 gives item 1 and p = 4 gives item 3. The zero test
    // keeps a leading item without weight from being picked when p is below 1.
    if ((*weights)[i] != 0 && sum >= p) return static_cast<int>(i) + 1;
  }
  return 0;
}

}  // namespace data
