/*
 * Reads reward records and works out what a record pays under a given grant rule. LoadRewardRecord
 * stores the listed kinds in content and the amounts beside them, whether or not their kind is
 * listed. GrantOf then walks content, drops the kinds that Honours refuses for the rule and copies
 * the amounts of the others, so an amount whose kind is not listed is never paid.
 */
#include "data/reward_record.hpp"

#include <algorithm>

namespace data {

namespace {

// Both name lookups use this table, so reading and writing a kind agree. The error text in
// LoadRewardRecord repeats the words and has to be kept in step.
constexpr std::array<std::pair<RewardKind, std::string_view>, 6> kKindNames = {{
    {RewardKind::kGold, "gold"},
    {RewardKind::kCrystal, "crystal"},
    {RewardKind::kItem, "item"},
    {RewardKind::kRole, "role"},
    {RewardKind::kCar, "car"},
    {RewardKind::kLife, "life"},
}};

// A restored purchase brings back items, roles and cars but no gold, crystals or lives; a VIP
// level-up pays items alone.
bool Honours(GrantRule rule, RewardKind kind) {
  switch (rule) {
    case GrantRule::kRestored:
      return kind != RewardKind::kGold && kind != RewardKind::kCrystal && kind != RewardKind::kLife;
    case GrantRule::kVipLevelUp:
      return kind == RewardKind::kItem;
    case GrantRule::kBought:
    case GrantRule::kGiftCode:
    case GrantRule::kNewbie:
      return true;
  }
  return false;
}

}  // namespace

std::optional<RewardKind> RewardKindFromName(std::string_view name) {
  for (const auto& [kind, text] : kKindNames)
    if (text == name) return kind;
  return std::nullopt;
}

std::string_view RewardKindName(RewardKind kind) {
  for (const auto& [k, text] : kKindNames)
    if (k == kind) return text;
  return {};
}

bool RewardRecord::Lists(RewardKind kind) const {
  return std::find(content.begin(), content.end(), kind) != content.end();
}

RewardRecord LoadRewardRecord(const JsonReader& record) {
  RewardRecord out;
  const JsonReader content = record.At("content");
  content.RequireArray();
  for (std::size_t i = 0; i < content.Size(); ++i) {
    const JsonReader entry = content.At(i);
    const auto kind = RewardKindFromName(entry.Text());
    if (!kind) entry.Fail("must be one of gold, crystal, item, role, car, life");
    // GrantOf handles each entry of content in turn, so a kind listed twice would append its roles
    // or cars twice.
    if (out.Lists(*kind)) entry.Fail("kind listed twice");
    out.content.push_back(*kind);
  }
  // role and car may be absent and then stay empty. A role list must cover every role, while a car
  // list may stop early, which leaves the later cars ungranted.
  if (auto role = record.Find("role")) {
    role->RequireSize(kRoleCount);
    for (std::size_t i = 0; i < role->Size(); ++i)
      out.role.push_back(role->At(i).Int(0, 10));
  }
  if (auto car = record.Find("car")) {
    car->RequireArray();
    if (car->Size() > static_cast<std::size_t>(kCarCount))
      car->Fail("must hold at most " + std::to_string(kCarCount) + " entries, holds " +
                std::to_string(car->Size()));
    for (std::size_t i = 0; i < car->Size(); ++i)
      out.car.push_back(car->At(i).Int(0, 1));
  }
  // The item counts and the three amounts below are read even when content does not list their
  // kind.
  const JsonReader item = record.At("item");
  item.RequireSize(kItemCount);
  for (std::size_t i = 0; i < out.item.size(); ++i)
    out.item[i] = item.At(i).Int(0, 100000);
  out.crystal = record.Int("crystal", 0, 100000000);
  out.gold = record.Int("gold", 0, 100000000);
  out.life = record.Int("life", 0, 100000);
  return out;
}

// For content gold and role with gold 500, kRestored skips gold, leaves grant.gold at its default
// and fills the roles; kBought grants both.
RewardGrant GrantOf(const RewardRecord& record, GrantRule rule) {
  RewardGrant grant;
  for (RewardKind kind : record.content) {
    if (!Honours(rule, kind)) continue;
    grant.kinds.push_back(kind);
    switch (kind) {
      case RewardKind::kGold:
        grant.gold = record.gold;
        break;
      case RewardKind::kCrystal:
        grant.crystal = record.crystal;
        break;
      case RewardKind::kLife:
        grant.life = record.life;
        break;
      case RewardKind::kItem:
        grant.items = record.item;
        break;
      case RewardKind::kRole:
        // The id is the position plus one and 0 means no grant: a role list starting 0, 3 gives
        // role 2 with value 3. Cars follow the same rule, so 1, 0, 1 gives cars 1 and 3.
        for (std::size_t i = 0; i < record.role.size(); ++i)
          if (record.role[i] != 0) grant.roles.push_back({static_cast<int>(i + 1), record.role[i]});
        break;
      case RewardKind::kCar:
        for (std::size_t i = 0; i < record.car.size(); ++i)
          if (record.car[i] != 0) grant.cars.push_back(static_cast<int>(i + 1));
        break;
    }
  }
  return grant;
}

}  // namespace data
