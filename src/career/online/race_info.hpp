#pragma once
// A race info record of the online service read into the values the pages use.
// A record that breaks a rule the race needs is not listed; values only shown are
// left empty when bad.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "career/online/net_read.hpp"
#include "state/festival.hpp"

namespace core {
class Log;
}
namespace data {
struct LevelInfo;
}

namespace career {

inline constexpr int kMaxFestivalId = state::FestivalCoins::kMaxFestivals;
inline constexpr int kMaxLaps = 99;
inline constexpr int kRewardTiers = 5;
inline constexpr long long kMaxRewardAmount = 10'000'000;

enum class RewardKind { kGold, kCrystal, kItem };

// What a reward tier pays: one kind only.
struct Reward {
  RewardKind kind = RewardKind::kGold;
  int amount = 0;
  int item = 0;  // items only
};

// The tier of a rank (1..50), 1 to 5; nothing beyond rank 50.
std::optional<int> TierOfRank(long long rank);

// A "gold_crystal_itemid_count" text: the first of gold, crystals and count above 0 pays;
// missing fields are 0. Nothing pays for a tier of zeros, for a field up to the paying one
// that is not a whole 0..10^7, or for a paying count beside an item id outside 1..6.
std::optional<Reward> ReadReward(std::string_view text, core::Log& log);

// The festival's "wheel_icon_coinlook_cost" text.
struct Extent {
  std::string wheel;        // "" when missing
  std::string icon;         // "" when missing
  int coin_look = 0;        // 0..6; 0 when bad
  std::optional<int> cost;  // coins per draw, 1 or more; nothing when bad
};
Extent ReadExtent(std::string_view text, core::Log& log);

// The car limit: any car, or up to three car ids (0 in a field the service gave badly).
// A limit that names no car at all is read as any car, as its list shows it.
struct CarLimit {
  bool any = true;
  std::array<int, 3> cars{};  // 1..14 shown and admitted; 0 neither

  bool Admits(int car_id) const;
};
CarLimit ReadCarLimit(const NetValue& info, core::Log& log);

struct RaceInfo {
  std::string key;
  std::string title;
  bool start = false;
  bool over = false;
  int festival_id = 0;
  int city = 1;  // 1..5 from the arena "map1".."map5"
  std::string arena;
  int startpoint = 1;
  int laps = 0;  // 0 for a festival
  CarLimit limit;
  Extent extent;
  std::array<std::optional<Reward>, kRewardTiers> rewards{};
  std::string start_time;
  std::string end_time;

  bool festival() const { return festival_id != 0; }
};

// Whether a race key can reach a page and the save: not empty, UTF-8, at most 128 bytes.
bool ValidRaceKey(std::string_view key);

// The record read for its pages; nothing (the reason logged) for a key or record the
// pages cannot race.
// The arena's city comes from the level info's net_map_id.
std::optional<RaceInfo> ReadRaceInfo(std::string_view key, const NetValue& info,
                                     const data::LevelInfo& levels, core::Log& log);

}  // namespace career
