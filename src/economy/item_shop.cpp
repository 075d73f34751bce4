/*
 * Sells race items and puts owned ones into the race slots. The item buttons set m_itemid, and the
 * details, the purchase and the equip step all work on that one id. Counts and slots live in
 * game.Prop, which the race reads too, so the page keeps no copy and redraws from it after each
 * change. Leaving goes either to the main page or back into the race, whose item display is then
 * refreshed first.
 */
#include "economy/item_shop.hpp"

#include <string>

#include "economy/price.hpp"
#include "economy/shop_pages.hpp"
#include "game.hpp"
#include "platform/system_request.hpp"
#include "race/pages/race_pages.hpp"
#include "state/analytics.hpp"
#include "ui/control_constants.hpp"
#include "ui/controls/button.hpp"
#include "ui/controls/listbutton.hpp"
#include "ui/pages/shell_pages.hpp"

namespace economy {

namespace {

// The slot picture of the item id in it, 0 for an empty slot.
constexpr std::array<const char*, 6> kSlotPictures = {
    "st_item_equipped_pic_5", "st_item_equipped_pic_1", "st_item_equipped_pic_4",
    "st_item_equipped_pic_6", "st_item_equipped_pic_3", "st_item_equipped_pic_7",
};

void SetNumber(platform::Control* c, int value) {
  if (c != nullptr) c->SetText(std::to_string(value));
}

}  // namespace

ItemShop::ItemShop(Game& g) : Page(g) {
  On("btn_back", &ItemShop::Event_Back);
  On("btn_item_1", &ItemShop::Event_Prop<1>);
  On("btn_item_2", &ItemShop::Event_Prop<2>);
  On("btn_item_3", &ItemShop::Event_Prop<3>);
  On("btn_item_4", &ItemShop::Event_Prop<4>);
  On("btn_item_5", &ItemShop::Event_Prop<5>);
  On("btn_item_6", &ItemShop::Event_Prop<6>);
  On("btn_buy_is", &ItemShop::Event_Buy);
  On("btn_equip_is", &ItemShop::Event_Equip);
  operations.Add("SetBtnNum", {}, [this](const ui::OperationArgs&) { SetBtnNum(); });
  operations.Add("SetEquipIcon", {}, [this](const ui::OperationArgs&) { SetEquipIcon(); });
  operations.Add("SetEquipNum", {}, [this](const ui::OperationArgs&) { SetEquipNum(); });
}

platform::Result ItemShop::EventActive(const platform::Caller&) {
  m_isopen = true;
  platform::Control* list = Find("btn_list_is");
  for (int k = 1; k <= kItems; ++k)
    if (auto* b = Control<ui::Listbutton>("btn_item_" + std::to_string(k))) b->SetListBox(list);
  // The slot controls are looked up once and the pointers kept for later openings; a slot the
  // layout lacks stays null and is skipped by the setters.
  if (!found_) {
    found_ = true;
    for (std::size_t i = 0; i < slots_.size(); ++i)
      slots_[i] = Find("equipped_" + std::to_string(i + 1));
  }
  m_itemid = kTransform;
  SetItemInfo();
  SetBtnNum();
  SetEquipIcon();
  SetEquipNum();
  // A reference into the player data, so setting hand to 1 changes what Save is to store. The
  // tutorial hand therefore appears on the first opening, and a purchase or a later opening hides
  // it.
  int& hand = game.playerdata.ItemShopTutorial();
  if (hand == 0) {
    if (platform::Control* c = Find("item_tutorial_hand_1")) c->Show(true);
    hand = 1;
    game.bridge.Save();
  } else {
    ShowHand();
  }
  game.bridge.EventNotice(analytics::kUiClickItem);
  // The banner is requested only while m_vipexp is 0, but EventDeactive sends the hide request in
  // either case.
  if (game.playerdata.m_vipexp == 0)
    game.bridge.SystemRequest(platform::system_request_type::SE_SHOW_BANNER);
  return 1;
}

platform::Result ItemShop::EventDeactive(const platform::Caller&) {
  m_isopen = false;
  game.bridge.SystemRequest(platform::system_request_type::SE_HIDE_BANNER);
  return 1;
}

platform::Result ItemShop::EventKeyUp(int key) {
  if (key == ui::kBackKey) Event_Back(platform::FromCode{});
  return 1;
}

void ItemShop::ShowHand() {
  // Once the flag is set the hand stays hidden.
  if (game.playerdata.ItemShopTutorial() != 0)
    if (platform::Control* c = Find("item_tutorial_hand_1")) c->Show(false);
}

const data::ItemRow* ItemShop::Row() const {
  return game.tables.exl_item_info.FindById(m_itemid);
}

void ItemShop::SetItemInfo() {
  const data::ItemRow* row = Row();
  if (row == nullptr) return;
  if (platform::Control* c = Find("item_name")) c->SetSymbol(row->name);
  if (platform::Control* c = Find("item_info")) c->SetSymbol(row->info);
  if (platform::Control* c = Find("item_icon")) c->SetSymbol(row->pic_big);
  // Amount and icon are both taken from this one price, so they speak of the same currency.
  const data::UpgradeCost price{row->price_gold, row->price_crystal};
  SetNumber(Find("item_price"), price.Amount());
  if (platform::Control* c = Find("item_price_icon")) c->SetSymbol(PriceIcon(price));
  // The transform item takes no slot, so its equip button is hidden; for the other items the
  // button works only while at least one is owned.
  if (platform::Control* equip = Find("btn_equip_is")) {
    equip->Show(m_itemid != kTransform);
    if (auto* b = platform::BehaviourAs<ui::Button>(equip))
      b->EnableButton(game.Prop.Count(m_itemid) != 0);
  }
}

void ItemShop::SetBtnNum() {
  for (int k = 1; k <= kItems; ++k) {
    const std::string n = std::to_string(k);
    if (platform::Control* button = Find("btn_item_" + n))
      SetNumber(button->Find("btn_num_" + n), game.Prop.Count(k));
  }
}

// Covers just the slots that m_equips has; the picture is picked by item id, with 0 for an empty
// slot, and an id outside the picture table leaves the old picture.
void ItemShop::SetEquipIcon() {
  for (std::size_t i = 0; i < state::ItemInventory::kSlots; ++i) {
    const int item = game.Prop.m_equips[i];
    if (slots_[i] != nullptr && item >= 0 && item < static_cast<int>(kSlotPictures.size()))
      slots_[i]->SetSymbol(kSlotPictures[static_cast<std::size_t>(item)]);
  }
}

void ItemShop::SetEquipNum() {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i] == nullptr) continue;
    // Controls past the last real slot have no entry in m_equips and show the transform item's
    // count instead.
    const int item = i < state::ItemInventory::kSlots ? game.Prop.m_equips[i] : kTransform;
    // An empty slot holds 0, which is no item to count, so it shows 0 without asking the
    // inventory.
    const bool held = item >= 1 && item <= kItems;
    SetNumber(slots_[i]->Find("equip_num_" + std::to_string(i + 1)),
              held ? game.Prop.Count(item) : 0);
  }
}

int ItemShop::ShowItem(int item) {
  game.musiclist.BtnSound();
  m_itemid = item;
  SetItemInfo();
  return 1;
}

// Payment comes before the grant: a missing row or a refused payment returns 0 with the inventory
// unchanged.
int ItemShop::Event_Buy(const platform::ControlEvent&) {
  game.musiclist.BtnSound();
  const data::ItemRow* row = Row();
  if (row == nullptr) return 0;
  if (!Pay(game.pages.shop.shop, {row->price_gold, row->price_crystal})) return 0;
  ++game.Prop.Count(m_itemid);
  if (auto* b = Control<ui::Button>("btn_equip_is")) b->EnableButton(true);
  ShowHand();
  const race::RaceManager& manager = game.race_manager;
  game.bridge.EventNoticeEx(analytics::kItemBuy, analytics::AtLevel(m_itemid, manager.m_main_level,
                                                                    manager.m_secondary_level));
  // A bought item goes straight into a free slot, by the same path as a press of the equip button.
  if (game.Prop.HaveEmptyEquip() && m_itemid != kTransform) Event_Equip(platform::FromCode{});
  // Repeated here because the equip step may not have run, while the new count can still belong to
  // an item already in a slot or to the transform counter.
  SetEquipNum();
  SetBtnNum();
  // Saved last, so that the payment, the new count and a changed slot go into the same save.
  game.bridge.Save();
  return 1;
}

int ItemShop::Event_Equip(const platform::ControlEvent&) {
  // The equip button stands for an owned item that rides in a slot.
  if (Row() == nullptr || m_itemid == kTransform || game.Prop.Count(m_itemid) == 0) return 0;
  game.Prop.QueueEquips(m_itemid);
  SetEquipIcon();
  SetEquipNum();
  return 1;
}

int ItemShop::Event_Back(const platform::ControlEvent&) {
  race::Battle& battle = game.pages.race.battle;
  ui::Topbar& topbar = game.pages.shell.topbar;
  // With neither the battle nor the result page open, the shop was entered from the hub. Otherwise
  // the battle's icons and numbers are renewed before the race resumes, since purchases here may
  // have changed them.
  if (!battle.m_isopen && !game.pages.race.winlose.m_isopen) {
    topbar.ShowPage("main_page");
  } else {
    topbar.Close();
    battle.SetItemBtnIcon();
    battle.SetItemNum();
    battle.ResumeRace();
  }
  game.musiclist.CloseSound();
  return 1;
}

}  // namespace economy
