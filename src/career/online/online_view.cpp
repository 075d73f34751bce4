/*
 * Turns race records into what the online pages show and pay. StoredRace parses the stored record
 * afresh on each call, ShowReward draws a tier of the result on its control, and PayReward hands a
 * tier to the shop's currency operations or the item stock.
 */
#include "career/online/online_view.hpp"

#include "career/online/online_links.hpp"
#include "core/format.hpp"
#include "economy/shop_pages.hpp"
#include "game.hpp"

namespace career {

std::string_view RewardKindName(RewardKind kind) {
  switch (kind) {
    case RewardKind::kGold:
      return "gold";
    case RewardKind::kCrystal:
      return "crystal";
    case RewardKind::kItem:
      return "item";
  }
  // Reached only by a value outside the enum; the switch handles each named kind.
  return "gold";
}

void ShowReward(Game& game, platform::Control* slot, const std::optional<Reward>& reward, int image,
                int text) {
  if (slot == nullptr) return;
  slot->Show(reward.has_value());
  if (!reward) return;
  std::string symbol;
  const data::KindSymbols& icons = game.tables.net_slot_gift_info.icons;
  if (reward->kind == RewardKind::kGold) symbol = icons.gold;
  if (reward->kind == RewardKind::kCrystal) symbol = icons.crystal;
  // An item id the table lacks leaves the symbol empty, while the amount is still written.
  if (reward->kind == RewardKind::kItem)
    if (const data::ItemRow* item = game.tables.exl_item_info.FindById(reward->item))
      symbol = item->pic_big;
  if (platform::Control* c = slot->Child(image)) c->SetSymbol(symbol);
  if (platform::Control* c = slot->Child(text)) c->SetText("x" + core::NumberText(reward->amount));
}

std::string CarNameSymbol(Game& game, int car_id) {
  const auto data = game.race_manager.GetCarData(game.race_manager.PlayerRoleId());
  if (!data) return {};
  const data::CarRow* row = data::CarTable::Find(*data->cars, car_id);
  return row ? row->type_name : std::string();
}

std::optional<RaceInfo> StoredRace(Game& game, std::string_view race_key) {
  const NetValue* record = game.events_manager.RaceInfo(race_key);
  if (record == nullptr) return std::nullopt;
  // A record that ReadRaceInfo refuses also gives nothing here, and its reason is logged again on
  // each call.
  return ReadRaceInfo(race_key, *record, game.tables.exl_level_data_info, game.log);
}

void PayReward(Game& game, const Reward& reward) {
  switch (reward.kind) {
    case RewardKind::kGold:
      game.pages.shop.shop.ChangeGold(reward.amount);
      break;
    case RewardKind::kCrystal:
      game.pages.shop.shop.ChangeCrystal(reward.amount);
      break;
    case RewardKind::kItem:
      // Adds to the stock already held under this item id instead of replacing it.
      game.Prop.Count(reward.item) += reward.amount;
      break;
  }
}

}  // namespace career
