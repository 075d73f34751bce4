/*
 * Runs the three item slots and the extra item won in a draw, for the race HUD. A slot press
 * spends stock from the inventory through the player's car, then icons and counts are redrawn from
 * that inventory. A draw stores its item in the HUD's race state at once and plays an animation; a
 * flag in that state blocks a second draw and the item's use until the animation ends. Collect has
 * to run first, because the other methods work on the controls it finds and skip those that are
 * null.
 */
#include "race/pages/battle_items.hpp"

#include <string>

#include "game.hpp"
#include "race/car.hpp"
#include "race/pages/battle.hpp"
#include "ui/controls/button.hpp"

namespace race {

namespace {

// Icons of the item in a slot, by item id 0 (empty) to 5; anything else shows empty.
constexpr std::array<std::string_view, 6> kSlotIcons = {
    "st_item_equipped_pic_5", "st_item_equipped_pic_1", "st_item_equipped_pic_4",
    "st_item_equipped_pic_6", "st_item_equipped_pic_3", "st_item_equipped_pic_7"};
// Icons of the extra item, by item id 0 (none) to 5.
constexpr std::array<std::string_view, 6> kExtraIcons = {
    "battle_btn_qipao_0", "battle_btn_qipao_1", "battle_btn_qipao_4",
    "battle_btn_qipao_5", "battle_btn_qipao_3", "battle_btn_qipao_7"};
// Runs parallel to kCounts: indices 0 to 2 are slots 1 to 3, index 3 is the transform button.
constexpr std::array<std::string_view, 4> kButtons = {"btn_battle_item_1", "btn_battle_item_2",
                                                      "btn_battle_item_3", "btn_shapeshift"};
constexpr std::array<std::string_view, 4> kCounts = {"b_equip_num_1", "b_equip_num_2",
                                                     "b_equip_num_3", "b_equip_num_4"};

// Ids outside 1 to 5 fall back to entry 0, so a bad id can't index past the table.
std::string_view IconOf(const std::array<std::string_view, 6>& icons, int item_id) {
  return item_id >= 1 && item_id <= 5 ? icons[static_cast<std::size_t>(item_id)] : icons[0];
}

void ShowChild0Symbol(platform::Control* control, std::string_view symbol) {
  if (control == nullptr) return;
  if (platform::Control* icon = control->Child(0)) icon->SetSymbol(symbol);
}

}  // namespace

// The buttons are looked up only while the first one is null; the draw's controls are looked up on
// every call.
void BattleItems::Collect() {
  if (item_buttons[0] == nullptr) {
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
      item_buttons[i] = hud_.Find(kButtons[i]);
      // A slot's click carries its slot number.
      if (auto* button = platform::BehaviourAs<ui::Button>(item_buttons[i]); button && i < 3)
        button->SetID(static_cast<int>(i) + 1);
      counts_[i] = item_buttons[i] != nullptr ? item_buttons[i]->Find(kCounts[i]) : nullptr;
    }
  }
  extra_ = hud_.Find("btn_extra_item");
  randomitem_ = hud_.Find("randomitem");
  randomeffect_ = hud_.Find("randomeffect");
  bottom_right_ = hud_.Find("battle_bottom_right");
}

// The flag has to drop along with the pictures, since RandonItem refuses to start while it is set.
void BattleItems::ResetDraw() {
  if (randomitem_ != nullptr) randomitem_->Show(false);
  if (randomeffect_ != nullptr) randomeffect_->Show(false);
  ShowExtraIcon(0);
  hud_.m_randomitemainm = false;
}

void BattleItems::ShowExtraIcon(int item_id) {
  ShowChild0Symbol(extra_, IconOf(kExtraIcons, item_id));
}

void BattleItems::SetItemNum() {
  if (!hud_.PlayerCar()) return;
  const state::ItemInventory& prop = game_.Prop;
  for (std::size_t slot = 0; slot < 3; ++slot) {
    // An empty or unknown slot shows 0 without asking the inventory for a count.
    const int item = prop.m_equips[slot];
    const int count = item >= 1 && item <= state::ItemInventory::kItems ? prop.Count(item) : 0;
    if (counts_[slot] != nullptr) counts_[slot]->SetText(std::to_string(count));
  }
  if (counts_[3] != nullptr)
    counts_[3]->SetText(std::to_string(prop.Count(state::ItemInventory::kTransform)));
}

void BattleItems::SetItemBtnIcon() {
  for (std::size_t slot = 0; slot < 3; ++slot)
    ShowChild0Symbol(item_buttons[slot], IconOf(kSlotIcons, game_.Prop.m_equips[slot]));
}

void BattleItems::RandonItem(int item_id) {
  if (!hud_.m_isopen || hud_.m_randomitemainm) return;
  hud_.m_randomitemainm = true;
  // The id is stored before the animation ends, replacing any unused extra item, while the icon
  // stays empty until ShowItem runs.
  hud_.m_extraitemid = item_id;
  ShowExtraIcon(0);
  if (randomeffect_ != nullptr) randomeffect_->Show(true);
  if (randomitem_ != nullptr) randomitem_->Show(true);
  if (bottom_right_ != nullptr) bottom_right_->PlayAnimation("laohuji", false);
  game_.musiclist.PlaySoundKey("battle_scroll");
  if (platform::Control* effect = randomeffect_ ? randomeffect_->Child(0) : nullptr)
    effect->SetAnimationEndCallback([this](platform::Control&, int) { DrawEnded(); });
}

// Ends the draw without showing the icon; from here on UseExtraItem accepts the item.
void BattleItems::DrawEnded() {
  if (randomeffect_ != nullptr) {
    randomeffect_->Show(false);
    if (platform::Control* effect = randomeffect_->Child(0)) effect->ClearAnimationEndCallback();
  }
  if (randomitem_ != nullptr) randomitem_->Show(false);
  hud_.m_randomitemainm = false;
}

int BattleItems::ShowItem() {
  ShowExtraIcon(hud_.m_extraitemid);
  return 1;
}

int BattleItems::UseItem(int slot) {
  Car* car = hud_.PlayerCar();
  if (car == nullptr || slot < 1 || slot > state::ItemInventory::kSlots) return 0;
  Tutorial& tutorial = hud_.tutorial;
  if (!tutorial.SlotAllowed(slot)) return 0;
  state::ItemInventory& prop = game_.Prop;
  // Slots count from 1 and m_equips from 0, so slot 2 reads m_equips[1].
  const int item = prop.m_equips[static_cast<std::size_t>(slot - 1)];
  if (item < 1 || item > state::ItemInventory::kItems || prop.Count(item) <= 0) {
    if (!game_.deblocking) OpenItemShop();
    return 0;
  }
  car->UseItem(item);
  // When the last piece is spent the slots are refilled, which can change what they hold, so the
  // icons are redrawn here and the counts after that.
  if (prop.Count(item) == 0) {
    prop.Unload();
    prop.AutoEquip();
    SetItemBtnIcon();
  }
  SetItemNum();
  tutorial.HideHand(3);
  game_.musiclist.BtnSound();
  return 1;
}

int BattleItems::UseExtraItem() {
  if (hud_.m_randomitemainm || hud_.m_pause) return 0;
  game_.musiclist.BtnSound();
  Car* car = hud_.PlayerCar();
  // The item is given up only if the car reports that it was used; otherwise it stays held for
  // another press.
  if (hud_.m_extraitemid != 0 && car != nullptr && car->UseItem(hud_.m_extraitemid, true)) {
    hud_.m_extraitemid = 0;
    ShowExtraIcon(0);
    hud_.tutorial.HideHand(4);
  }
  return 1;
}

int BattleItems::OpenItemShop() {
  if (hud_.tutorial.Running()) return 1;
  hud_.PauseRace();
  hud_.OpenTopBarOn("item_shop");
  return 1;
}

}  // namespace race
