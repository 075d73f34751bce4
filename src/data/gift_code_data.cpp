/*
 * Loads the gift codes as a closed, gapless set of keys from gift_1 to gift_<kGiftCodeCount>, then
 * finds them by key or by the number a caller passes, which KeyOf first turns into a key.
 */
#include "data/gift_code_data.hpp"

#include <cmath>

#include "data/key_set.hpp"
#include "data/table_counts.hpp"

namespace data {

GiftCodeTable GiftCodeTable::Load(const JsonReader& root) {
  RequireKeySet(root, {"gift_code"});
  const JsonReader table = root.At("gift_code");
  table.RequireObject();
  GiftCodeTable out;
  for (const auto& key : table.Keys()) {
    bool numbered = false;
    for (int n = 1; n <= kGiftCodeCount; ++n)
      numbered = numbered || key == "gift_" + std::to_string(n);
    if (!numbered)
      table.At(key).Fail("unknown key (gift codes are gift_1 to gift_" +
                         std::to_string(kGiftCodeCount) + ")");
  }
  // Walking the numbers rather than the keys found makes a missing code fail in At.
  for (int n = 1; n <= kGiftCodeCount; ++n) {
    const std::string key = "gift_" + std::to_string(n);
    const JsonReader r = table.At(key);
    RequireKeySet(r, kRewardRecordKeys, {"limit"}, kRewardRecordOptionalKeys);
    GiftCode code;
    // Only the shared reward part is assigned here; `limit` belongs to GiftCode and is read
    // separately.
    static_cast<RewardRecord&>(code) = LoadRewardRecord(r);
    code.limit = r.At("limit").Bool();
    out.codes_.emplace(key, std::move(code));
  }
  return out;
}

const GiftCode* GiftCodeTable::Find(std::string_view key) const {
  auto it = codes_.find(key);
  return it == codes_.end() ? nullptr : &it->second;
}

// 3.0 gives "gift_3"; 0, 2.5 and NaN give nothing. The upper bound keeps the cast in range, not
// the key in the table, so Find may still return null.
std::optional<std::string> GiftCodeTable::KeyOf(double value) {
  if (!std::isfinite(value) || value != std::floor(value) || value < 1 || value > 1e6)
    return std::nullopt;
  return "gift_" + std::to_string(static_cast<long long>(value));
}

const GiftCode* GiftCodeTable::FindByValue(double value) const {
  const auto key = KeyOf(value);
  return key ? Find(*key) : nullptr;
}

}  // namespace data
