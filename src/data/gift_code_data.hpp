#pragma once
// gift_code: the twenty rewards that gift codes redeem, the same on every channel.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "data/json_reader.hpp"
#include "data/reward_record.hpp"

namespace data {

struct GiftCode : RewardRecord {
  static constexpr double kLimitSeconds = 604800;  // seven days

  bool limit = false;  // at most once per kLimitSeconds, from the last redemption

  // Whether the code may be redeemed at `now`, given the second of its last redemption.
  bool CanRedeem(double last, double now) const { return !limit || now - last >= kLimitSeconds; }
};

class GiftCodeTable {
 public:
  static GiftCodeTable Load(const JsonReader& root);

  // The record of a key ("gift_3"); nothing for a key the table does not hold.
  const GiftCode* Find(std::string_view key) const;
  // The key a gift-code value from the shell names ("gift_" + a whole number), if any.
  static std::optional<std::string> KeyOf(double value);
  const GiftCode* FindByValue(double value) const;

  const std::map<std::string, GiftCode, std::less<>>& All() const { return codes_; }

 private:
  std::map<std::string, GiftCode, std::less<>> codes_;
};

}  // namespace data
