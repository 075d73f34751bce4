// The grant of a reward record: gift packs, gift codes, VIP items and the newbie gift.
#include "core/saturating.hpp"
#include "economy/shop.hpp"
#include "game.hpp"
#include "ui/pages/shell_pages.hpp"

namespace economy {

// Grants a reward record by handing each kind it holds to the matching step, then marks the pack
// as bought and refreshes the open shop. The record is the caller's own or, when none is passed,
// looked up by gift index; if neither exists, the call is logged and changes nothing. Cars and
// racers already owned are left as they are, while gold, crystals, items and energy add up.
// Nothing here saves, so the caller has to do so after the grant.
void Shop::GetGift(int gift_index, const data::RewardRecord* record) {
  if (record == nullptr) record = game.ShopRow().Gift(gift_index);
  if (record == nullptr) {
    game.log.Print("shop: no gift pack " + std::to_string(gift_index) + " to grant");
    return;
  }
  // A restored purchase gives back what lasts, not the spendable part.
  const data::RewardGrant grant =
      data::GrantOf(*record, m_restored ? data::GrantRule::kRestored : data::GrantRule::kBought);
  for (data::RewardKind kind : grant.kinds) {
    switch (kind) {
      case data::RewardKind::kGold:
        ChangeGold(grant.gold);
        break;
      case data::RewardKind::kCrystal:
        ChangeCrystal(grant.crystal);
        break;
      case data::RewardKind::kCar:
        GrantCars(grant.cars);
        break;
      case data::RewardKind::kRole:
        GrantRoles(grant.roles);
        break;
      case data::RewardKind::kItem:
        GrantItems(grant.items);
        break;
      case data::RewardKind::kLife:
        GrantEnergy(grant.life);
        break;
    }
  }
  // Gift index 0, used with a caller's own record, falls outside the test and marks no pack.
  std::vector<int>& bought = game.playerdata.m_gift_data;
  if (gift_index >= 1 && gift_index <= static_cast<int>(bought.size()))
    bought[static_cast<std::size_t>(gift_index - 1)] = 1;
  // Activation is run again on the open page so that it is filled from the changed player data.
  if (m_isopen) EventActive(platform::FromCode{});
  if (ui().IsOpen("shop_gift_info")) ui().Close(ui().GetPage("shop_gift_info"));
}

namespace {

// The entry of an id (from 1) in one of the player's lists, or nothing, logged.
int* Entry(Game& game, std::vector<int>& list, int id, const char* what) {
  if (id < 1 || id > static_cast<int>(list.size())) {
    game.log.Print(std::string("shop: no ") + what + " " + std::to_string(id) + " to grant");
    return nullptr;
  }
  return &list[static_cast<std::size_t>(id - 1)];
}

}  // namespace

// Writes 1 for cars whose entry is 0 and leaves other values alone. An id outside the player's
// list is logged and skipped, and the rest are still granted.
void Shop::GrantCars(const std::vector<int>& cars) {
  for (int id : cars)
    if (int* owned = Entry(game, game.playerdata.m_cars, id, "car");
        owned != nullptr && *owned == 0)
      *owned = 1;
}

// The granted level applies to a racer not yet owned. One at level 2 stays at 2 even if the pack
// names level 5.
void Shop::GrantRoles(const std::vector<data::RoleGrant>& roles) {
  for (const data::RoleGrant& role : roles)
    if (int* level = Entry(game, game.playerdata.m_roles, role.role_id, "racer");
        level != nullptr && *level == 0)
      *level = role.level;
}

void Shop::GrantItems(const std::array<int, data::kItemCount>& items) {
  state::ItemInventory& prop = game.Prop;
  // The record holds counts by id - 1, so the count at index 0 belongs to item 1. The record may
  // list more items than the inventory holds; those beyond kItems are logged and skipped.
  for (int id = 1; id <= static_cast<int>(items.size()); ++id) {
    const int count = items[static_cast<std::size_t>(id - 1)];
    if (count == 0) continue;
    if (id > state::ItemInventory::kItems) {
      game.log.Print("shop: no item " + std::to_string(id) + " to grant");
      continue;
    }
    if (core::AddSaturating(prop.Count(id), count))
      game.log.Print("shop: item " + std::to_string(id) + " held at the end of its range");
    // The transform item never takes a race item slot.
    if (prop.HaveEmptyEquip() && id != state::ItemInventory::kTransform) prop.QueueEquips(id);
  }
}

void Shop::GrantEnergy(int life) {
  if (core::AddSaturating(game.TiredData.m_tired, life))
    game.log.Print("shop: energy held at the end of its range");
  game.pages.shell.topbar.Tired();
}

}  // namespace economy
