#pragma once
// net_slot_gift_info: the festival prize wheel's icons, the coin looks and, per channel,
// the wheel tables of eight dial prizes.

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/channel_rows.hpp"
#include "data/json_reader.hpp"
#include "data/table_counts.hpp"

namespace data {

enum class DialKind { kGold, kCrystal, kItem, kReal, kMoney };

// A dial prize: [kind, item id (0 unless an item), amount].
struct DialPrize {
  DialKind kind = DialKind::kGold;
  int item = 0;
  int amount = 0;
};

struct Wheel {
  static constexpr int kPositions = 8;

  std::array<DialPrize, kPositions> gifts{};  // in wheel order
  int goldmodle = 0;                          // carried
  int goldicon = 0;                           // carried
};

// The wheel tables of one channel, by wheel key.
struct WheelSet {
  std::map<std::string, Wheel, std::less<>> wheels;

  const Wheel* Find(std::string_view key) const;
};

struct KindSymbols {
  std::string gold;
  std::string crystal;
  std::array<std::string, kItemCount> item;  // by item id
  std::string real;
  std::string money;

  // The symbol of a dial prize's kind (items by item id); "" for an item id out of range.
  const std::string& Of(const DialPrize& prize) const;
};

struct PrizeWheelTable {
  static constexpr int kCoinLooks = 7;

  KindSymbols icons;
  KindSymbols texts;                                       // carried
  std::array<std::string, kCoinLooks> festival_coin_icon;  // by coin look 0..6
  ChannelRows<WheelSet> channels;

  static PrizeWheelTable Load(const JsonReader& root, const std::vector<std::string>& known);

  // The coin image of a coin look; the ordinary gold coin for a look out of range.
  const std::string& CoinIcon(int look) const;
};

}  // namespace data
