/*
 * Loads the festival prize wheels along with the icon and text of each prize kind, and looks up
 * wheels, symbols and coin images in the result. The shared symbols are read first, then
 * LoadWheelSet is handed to the channel rows, and it builds its named wheels through LoadWheel.
 * Lookups give pointers or references into the loaded data, so callers must not keep them past the
 * table's life.
 */
#include "data/prize_wheel_data.hpp"

#include "data/key_set.hpp"

namespace data {

namespace {

// A wheel key added here also has to go into the RequireKeySet call in LoadWheelSet, which passes
// the entries one by one.
constexpr std::array<std::string_view, 5> kWheelKeys = {"slot1", "slot2", "slot3", "slot4", "test"};

DialKind LoadDialKind(const JsonReader& value) {
  const std::string text = value.Text();
  if (text == "gold") return DialKind::kGold;
  if (text == "crystal") return DialKind::kCrystal;
  if (text == "item") return DialKind::kItem;
  if (text == "real") return DialKind::kReal;
  if (text == "money") return DialKind::kMoney;
  value.Fail("must be one of gold, crystal, item, real, money");
}

Wheel LoadWheel(const JsonReader& r) {
  RequireKeySet(r, {"gifts", "goldmodle", "goldicon"});
  Wheel wheel;
  const JsonReader gifts = r.At("gifts");
  gifts.RequireSize(Wheel::kPositions);
  for (std::size_t i = 0; i < gifts.Size(); ++i) {
    const JsonReader prize = gifts.At(i);
    prize.RequireSize(3);
    DialPrize& out = wheel.gifts[i];
    out.kind = LoadDialKind(prize.At(0));
    // The kind sets the rule for the second value, so it has to be read first. [item, 3, 5] passes
    // with item id 3, while [gold, 3, 5] is refused because a prize of another kind must carry 0
    // there.
    out.item = out.kind == DialKind::kItem ? prize.At(1).Int(1, kItemCount) : prize.At(1).Int(0, 0);
    out.amount = prize.At(2).Int(1, 100000000);
  }
  wheel.goldmodle = r.Int("goldmodle");
  wheel.goldicon = r.Int("goldicon");
  return wheel;
}

WheelSet LoadWheelSet(const JsonReader& r) {
  RequireKeySet(r, {kWheelKeys[0], kWheelKeys[1], kWheelKeys[2], kWheelKeys[3], kWheelKeys[4]});
  WheelSet set;
  for (auto key : kWheelKeys)
    set.wheels.emplace(std::string(key), LoadWheel(r.At(key)));
  return set;
}

KindSymbols LoadKindSymbols(const JsonReader& r) {
  RequireKeySet(r, {"gold", "crystal", "item", "real", "money"});
  KindSymbols out;
  out.gold = r.Text("gold");
  out.crystal = r.Text("crystal");
  const JsonReader item = r.At("item");
  item.RequireSize(kItemCount);
  for (std::size_t i = 0; i < out.item.size(); ++i)
    out.item[i] = item.At(i).Text();
  out.real = r.Text("real");
  out.money = r.Text("money");
  return out;
}

// Of returns a reference, so its empty result needs an object that outlives the call.
const std::string kNoSymbol;

}  // namespace

// The map's std::less<> comparator allows the search by string_view without building a
// std::string.
const Wheel* WheelSet::Find(std::string_view key) const {
  auto it = wheels.find(key);
  return it == wheels.end() ? nullptr : &it->second;
}

const std::string& KindSymbols::Of(const DialPrize& prize) const {
  switch (prize.kind) {
    case DialKind::kGold:
      return gold;
    case DialKind::kCrystal:
      return crystal;
    case DialKind::kItem:
      // LoadWheel has checked the ids it read, but a default DialPrize has item 0, which would
      // give an index before the array.
      if (prize.item < 1 || prize.item > kItemCount) return kNoSymbol;
      return item[static_cast<std::size_t>(prize.item - 1)];
    case DialKind::kReal:
      return real;
    case DialKind::kMoney:
      return money;
  }
  return kNoSymbol;
}

PrizeWheelTable PrizeWheelTable::Load(const JsonReader& root,
                                      const std::vector<std::string>& known) {
  RequireKeySet(root, {"net_slot_gift_info"});
  const JsonReader r = root.At("net_slot_gift_info");
  RequireKeySet(r, {"icons", "texts", "festival_coin_icon", "channels"});
  PrizeWheelTable table;
  table.icons = LoadKindSymbols(r.At("icons"));
  table.texts = LoadKindSymbols(r.At("texts"));
  const JsonReader coins = r.At("festival_coin_icon");
  coins.RequireSize(kCoinLooks);
  for (std::size_t i = 0; i < table.festival_coin_icon.size(); ++i)
    table.festival_coin_icon[i] = coins.At(i).Text();
  table.channels =
      ChannelRows<WheelSet>::Load(r.At("channels"), "net_slot_gift_info", known, LoadWheelSet);
  return table;
}

const std::string& PrizeWheelTable::CoinIcon(int look) const {
  if (look < 0 || look >= kCoinLooks) look = 0;
  return festival_coin_icon[static_cast<std::size_t>(look)];
}

}  // namespace data
