/*
 * Parses one online race record into a RaceInfo. ReadRaceInfo checks the fields a race cannot do
 * without in order and stops at the first bad one. The reward, extent and car limit texts go to
 * their own readers, which split them with GetNetNum and drop or replace bad parts without
 * refusing the race.
 */
#include "career/online/race_info.hpp"

#include <algorithm>
#include <utility>

#include "core/log.hpp"
#include "core/utf8.hpp"
#include "data/level_data.hpp"
#include "data/table_counts.hpp"

namespace career {

namespace {

constexpr int kCars = data::kCarCount;
constexpr int kItems = data::kItemCount;
constexpr int kStartLayouts = data::kStartLayoutCount;

}  // namespace

std::optional<int> TierOfRank(long long rank) {
  if (rank < 1 || rank > 50) return std::nullopt;
  if (rank <= 3) return static_cast<int>(rank);
  // Ranks 4 to 10 share tier 4 and ranks 11 to 50 share tier 5, so rank 7 gives 4.
  return rank <= 10 ? 4 : 5;
}

std::optional<Reward> ReadReward(std::string_view text, core::Log& log) {
  const std::vector<std::string> fields = GetNetNum(text, log);
  const auto field = [&](std::size_t i) -> std::optional<long long> {
    // A field past the end reads as 0, so the text "500" alone pays 500 gold.
    if (i >= fields.size()) return 0;
    return NetIntOf(fields[i], 0, kMaxRewardAmount);
  };
  constexpr std::pair<RewardKind, std::size_t> kPaying[] = {
      {RewardKind::kGold, 0}, {RewardKind::kCrystal, 1}, {RewardKind::kItem, 3}};
  // The order here decides which amount pays. "0_0_3_5" passes gold and crystals at 0 and pays 5
  // of item 3; "0_20_3_5" stops at 20 crystals and never looks at the item.
  for (const auto& [kind, index] : kPaying) {
    const auto amount = field(index);
    if (!amount) return std::nullopt;
    if (*amount == 0) continue;
    if (kind != RewardKind::kItem) return Reward{kind, static_cast<int>(*amount), 0};
    const auto item = field(2);
    if (!item || *item < 1 || *item > kItems) return std::nullopt;
    return Reward{kind, static_cast<int>(*amount), static_cast<int>(*item)};
  }
  return std::nullopt;
}

Extent ReadExtent(std::string_view text, core::Log& log) {
  const std::vector<std::string> f = GetNetNum(text, log);
  Extent e;
  if (!f.empty() && core::IsValidUtf8(f[0])) e.wheel = f[0];
  if (f.size() > 1 && core::IsValidUtf8(f[1])) e.icon = f[1];
  // A bad look falls back to 0, but a bad cost stays empty so that it cannot pass for a price:
  // "a_b_9_50" gives look 0 and cost 50.
  if (f.size() > 2) e.coin_look = static_cast<int>(NetIntOf(f[2], 0, 6).value_or(0));
  if (f.size() > 3)
    if (const auto cost = NetIntOf(f[3], 1, kMaxRewardAmount)) e.cost = static_cast<int>(*cost);
  return e;
}

bool CarLimit::Admits(int car_id) const {
  if (any) return true;
  for (int car : cars)
    if (car != 0 && car == car_id) return true;
  return false;
}

CarLimit ReadCarLimit(const NetValue& info, core::Log& log) {
  CarLimit limit;
  const auto text = NetText(info, "car_type_limit");
  if (!text) return limit;
  const std::vector<std::string> f = GetNetNum(*text, log);
  // The range 0..0 accepts a zero only, so a first field of "0" means any car, whatever follows
  // it.
  if (f.empty() || NetIntOf(f[0], 0, 0)) return limit;
  for (std::size_t i = 0; i < limit.cars.size() && i < f.size(); ++i)
    limit.cars[i] = static_cast<int>(NetIntOf(f[i], 1, kCars).value_or(0));
  // "3_99_5" gives the cars 3, 0 and 5 with any false; "99" alone gives three zeros, so any
  // becomes true.
  limit.any = std::all_of(limit.cars.begin(), limit.cars.end(), [](int car) { return car == 0; });
  return limit;
}

bool ValidRaceKey(std::string_view key) {
  return !key.empty() && key.size() <= kMaxNetText && core::IsValidUtf8(key);
}

std::optional<RaceInfo> ReadRaceInfo(std::string_view key, const NetValue& info,
                                     const data::LevelInfo& levels, core::Log& log) {
  const auto refuse = [&](std::string_view why) -> std::optional<RaceInfo> {
    log.Print("online race not listed: ", why);
    return std::nullopt;
  };
  if (!ValidRaceKey(key)) return refuse("bad race key");
  if (!info.is_object()) return refuse("no record");
  RaceInfo r;
  r.key = std::string(key);
  const auto festival = NetInt(info, "festival_id", 0, kMaxFestivalId);
  if (!festival) return refuse("festival_id");
  r.festival_id = static_cast<int>(*festival);
  r.arena = NetTextOr(info, "arena");
  const auto city = levels.net_map_id.find(r.arena);
  if (city == levels.net_map_id.end()) return refuse("arena");
  r.city = city->second;
  const auto startpoint = NetInt(info, "startpoint", 1, kStartLayouts);
  if (!startpoint) return refuse("startpoint");
  r.startpoint = static_cast<int>(*startpoint);
  // Laps are required of a normal race only, so festival_id has to be read before this test.
  if (!r.festival()) {
    const auto laps = NetInt(info, "lap", 1, kMaxLaps);
    if (!laps) return refuse("lap");
    r.laps = static_cast<int>(*laps);
  }
  r.title = NetTextOr(info, "title");
  r.start = NetFlag(info, "start");
  r.over = NetFlag(info, "over");
  r.limit = ReadCarLimit(info, log);
  if (const auto extent = NetText(info, "extent")) r.extent = ReadExtent(*extent, log);
  // Tiers count from 1 in the record and from 0 in the array: "reward_1" fills rewards[0]. A
  // missing text leaves its tier empty.
  for (int t = 0; t < kRewardTiers; ++t)
    if (const auto text = NetText(info, "reward_" + std::to_string(t + 1)))
      r.rewards[static_cast<std::size_t>(t)] = ReadReward(*text, log);
  r.start_time = NetTextOr(info, "race_start_time");
  r.end_time = NetTextOr(info, "race_end_time");
  return r;
}

}  // namespace career
