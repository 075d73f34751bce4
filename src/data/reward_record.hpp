#pragma once
// The reward record: what a gift pack, a gift code, the newbie gift or a VIP level-up
// grants. Only the kinds its `content` lists are shown or granted.

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "data/json_reader.hpp"
#include "data/table_counts.hpp"

namespace data {

enum class RewardKind { kGold, kCrystal, kItem, kRole, kCar, kLife };

std::optional<RewardKind> RewardKindFromName(std::string_view name);
std::string_view RewardKindName(RewardKind kind);

struct RewardRecord {
  std::vector<RewardKind> content;  // display and grant order
  std::vector<int> role;            // by role id; empty for none; non-zero = racer level
  std::vector<int> car;             // by car id; empty for none; non-zero = granted
  std::array<int, kItemCount> item{};
  int crystal = 0;
  int gold = 0;
  int life = 0;

  bool Lists(RewardKind kind) const;
};

// The members of a reward record, for the key-set checks of the records that extend it.
inline const std::vector<std::string_view> kRewardRecordKeys = {"content", "item", "crystal",
                                                                "gold", "life"};
inline const std::vector<std::string_view> kRewardRecordOptionalKeys = {"role", "car"};

// Reads the reward members of a record; `role` and `car` may be absent (none). The caller
// checks the record's whole key set.
RewardRecord LoadRewardRecord(const JsonReader& record);

// Who grants a record, which decides the kinds it honours.
enum class GrantRule {
  kBought,      // a gift pack bought: every listed kind
  kRestored,    // a gift pack restored by the platform: no gold, crystals or energy
  kGiftCode,    // every listed kind
  kNewbie,      // every listed kind
  kVipLevelUp,  // items only
};

struct RoleGrant {
  int role_id = 0;
  int level = 0;  // granted at this racer level when not owned yet

  bool operator==(const RoleGrant&) const = default;
};

// What a grant adds; the economy applies it to the player.
struct RewardGrant {
  std::vector<RewardKind> kinds;  // the kinds granted, in grant order
  int gold = 0;
  int crystal = 0;
  int life = 0;  // may lift energy above its cap
  std::array<int, kItemCount> items{};
  std::vector<RoleGrant> roles;  // each only when not owned yet
  std::vector<int> cars;         // car ids, each only when not owned yet
};

RewardGrant GrantOf(const RewardRecord& record, GrantRule rule);

}  // namespace data
