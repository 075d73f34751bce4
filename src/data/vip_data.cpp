/*
 * Turns each channel's VIP data into a VipRow and answers questions about points, levels and
 * rewards. The JSON keeps one list per benefit, which LoadVipRow regroups into one VipLevelRow per
 * level. Exp gives the points of a product, VipLevel turns points into a level, and Level finds
 * that level's benefits for the other methods.
 */
#include "data/vip_data.hpp"

#include <algorithm>
#include <cmath>

#include "data/key_set.hpp"

namespace data {

namespace {

constexpr std::size_t kLevels = VipRow::kMaxLevel + 1;

VipRow LoadVipRow(const JsonReader& r) {
  RequireKeySet(r, {"vip_max_level", "vip_exp", "vip_price", "gold_add", "card", "max_life",
                    "daily_gift_add", "item_get", "net_count"});
  VipRow row;
  // Both bounds are kMaxLevel, so only 5 is accepted; the arrays are sized by the constant and not
  // by this value.
  row.vip_max_level = r.Int("vip_max_level", VipRow::kMaxLevel, VipRow::kMaxLevel);
  const JsonReader exp = r.At("vip_exp");
  exp.RequireSize(VipRow::kProductCount);
  for (std::size_t i = 0; i < exp.Size(); ++i)
    row.vip_exp.push_back(exp.At(i).Int(0, 100000));
  const JsonReader price = r.At("vip_price");
  price.RequireSize(row.vip_price.size());
  for (std::size_t i = 0; i < row.vip_price.size(); ++i) {
    // Entry i is the threshold of level i + 1. The minimum of 1 keeps 0 points at level 0, and
    // VipLevel needs the strict rise.
    row.vip_price[i] = price.At(i).Int(1, 100000000);
    if (i > 0 && row.vip_price[i] <= row.vip_price[i - 1])
      price.At(i).Fail("must be above the threshold of the level below");
  }

  const JsonReader gold_add = r.At("gold_add");
  const JsonReader card = r.At("card");
  const JsonReader max_life = r.At("max_life");
  const JsonReader daily = r.At("daily_gift_add");
  // The sizes are checked first because the loop below indexes all four lists with the same v.
  for (const JsonReader* list : {&gold_add, &card, &max_life, &daily})
    list->RequireSize(kLevels);
  for (std::size_t v = 0; v < kLevels; ++v) {
    VipLevelRow& level = row.levels[v];
    const double ratio = gold_add.At(v).Number(0, 100);
    // A ratio of 0.2 becomes 20, while 0.125 gives 12.5 and is refused.
    const double percent = std::round(ratio * 100);
    if (std::fabs(ratio * 100 - percent) > 1e-6) gold_add.At(v).Fail("must be a whole percent");
    level.gold_add_percent = static_cast<int>(percent);
    level.card = card.At(v).Int(1, 5);
    level.max_life = max_life.At(v).Int(1, 100000);
    level.daily_gift_add = daily.At(v).Int(0, 100);
  }

  // Levels 1..5 only: nothing is granted for being VIP 0.
  const JsonReader item_get = r.At("item_get");
  item_get.RequireSize(VipRow::kMaxLevel);
  for (std::size_t v = 1; v < kLevels; ++v) {
    // The list starts at level 1, so level v reads entry v - 1 and level 0 keeps its zeroed items.
    const JsonReader items = item_get.At(v - 1);
    items.RequireSize(kItemCount);
    for (std::size_t i = 0; i < static_cast<std::size_t>(kItemCount); ++i)
      row.levels[v].item_get[i] = items.At(i).Int(0, 100000);
  }

  // Level 0 also holds the base daily tickets in its third and fourth entries.
  const JsonReader net = r.At("net_count");
  net.RequireSize(kLevels);
  for (std::size_t v = 0; v < kLevels; ++v) {
    const JsonReader counts = net.At(v);
    counts.RequireSize(v == 0 ? 4 : 2);
    row.levels[v].net_online = counts.At(0).Int(0, 1000);
    row.levels[v].net_festival = counts.At(1).Int(0, 1000);
    if (v == 0) {
      row.base_online_tickets = counts.At(2).Int(0, 1000);
      row.base_festival_tickets = counts.At(3).Int(0, 1000);
    }
  }
  return row;
}

}  // namespace

int VipRow::Exp(int product) const {
  if (product < 1 || product > static_cast<int>(vip_exp.size())) return 0;
  return vip_exp[static_cast<std::size_t>(product - 1)];
}

int VipRow::VipLevel(int points) const {
  int level = 0;
  // Thresholds rise, so the last one reached wins: with 10, 50 and 100 at the start, 60 points
  // give level 2.
  for (std::size_t i = 0; i < vip_price.size(); ++i)
    if (points >= vip_price[i]) level = static_cast<int>(i + 1);
  return level;
}

const VipLevelRow& VipRow::Level(int vip) const {
  return levels[static_cast<std::size_t>(std::clamp(vip, 0, kMaxLevel))];
}

RewardRecord VipRow::LevelUpRecord(int level) const {
  RewardRecord record;
  record.content = {RewardKind::kItem};
  // The range is tested here because Level() clamps: level 9 would otherwise grant the items of
  // level 5.
  if (level >= 1 && level <= kMaxLevel) record.item = Level(level).item_get;
  return record;
}

int VipRow::ExtraRaceGold(int vip, int race_gold) const {
  // Dividing last drops only the final fraction: 20 percent of 199 is 3980 / 100, so 39. The
  // product is an int and has to fit in one.
  return race_gold * Level(vip).gold_add_percent / 100;
}

VipTable LoadVipTable(const JsonReader& root, const std::vector<std::string>& known) {
  RequireKeySet(root, {"exl_vip_info"});
  return VipTable::Load(root.At("exl_vip_info"), "exl_vip_info", known, LoadVipRow);
}

}  // namespace data
