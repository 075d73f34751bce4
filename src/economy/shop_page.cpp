// The shop page: its activation and refresh, the tabs, the pack buttons and closing.
#include "economy/shop.hpp"
#include "game.hpp"
#include "platform/system_request.hpp"
#include "ui/controls/button.hpp"
#include "ui/controls/radiobutton.hpp"
#include "ui/pages/shell_pages.hpp"

namespace economy {

namespace {

// Position i in both arrays belongs to tab i + 1, so the two orders have to match: the fifth
// entries are the panel and button for SelectTab(5).
constexpr std::array<const char*, Shop::kTabs> kPanels = {
    "shop_page_cry", "shop_page_gold", "shop_page_libao", "shop_page_life", "shop_page_vip"};
constexpr std::array<const char*, Shop::kTabs> kTabButtons = {
    "tag_shop_cry", "tag_shop_gold", "tag_shop_gift", "tag_shop_life", "tag_shop_vip"};

bool PriceInCrystals(data::PriceType type) {
  return type == data::PriceType::kCrystal;
}

}  // namespace

Shop::Shop(Game& g) : Page(g) {
  On("btn_back", &Shop::Event_Back);
  On("tag_shop_cry", &Shop::Event_Tag_One);
  On("tag_shop_gold", &Shop::Event_Tag_Two);
  On("tag_shop_gift", &Shop::Event_Tag_Three);
  On("tag_shop_life", &Shop::Event_Tag_Four);
  On("tag_shop_vip", &Shop::Event_Tag_Five);
  for (int n = 1; n <= kCrystalPacks; ++n) {
    On("btn_shop_cry_c_" + std::to_string(n), &Shop::Event_BuyCry);
    On("btn_shop_cry_" + std::to_string(n), &Shop::Event_BuyCry1);
  }
  for (int n = 1; n <= kPacks; ++n) {
    On("btn_shop_gold_c_" + std::to_string(n), &Shop::Event_BuyGold);
    On("btn_shop_gold_" + std::to_string(n), &Shop::Event_BuyGold1);
    On("btn_shop_life_c_" + std::to_string(n), &Shop::Event_Life);
    On("btn_shop_life_" + std::to_string(n), &Shop::Event_Life1);
  }
  // The gift cells are clones of one template: one binding serves every cell.
  On("btn_shop_gift_1", &Shop::Event_Gift_Info);
  On("btn_show_info1", &Shop::Event_Gift_Info1);
  On("btn_restored_shop", &Shop::Event_Restored);
  On("btn_vip_l", &Shop::Event_Vip_l);
  On("btn_vip_r", &Shop::Event_Vip_R);
  On("btn_buy_vip", &Shop::Event_Buy_Vip);
  using ui::ArgType;
  using ui::OperationArgs;
  operations.Add("SpendGold", {ArgType::Int},
                 [this](const OperationArgs& a) { SpendGold(a.Int(0)); });
  operations.Add("SpendCrystal", {ArgType::Int},
                 [this](const OperationArgs& a) { SpendCrystal(a.Int(0)); });
  operations.Add("ChangeGold", {ArgType::Int},
                 [this](const OperationArgs& a) { ChangeGold(a.Int(0)); });
  operations.Add("ChangeCrystal", {ArgType::Int},
                 [this](const OperationArgs& a) { ChangeCrystal(a.Int(0)); });
  operations.Add("GetGift", {ArgType::Int}, [this](const OperationArgs& a) { GetGift(a.Int(0)); });
  operations.Add("OpenShop", {ArgType::Int},
                 [this](const OperationArgs& a) { OpenShop(a.Int(0)); });
  operations.Add("SetBackPage", {ArgType::Text},
                 [this](const OperationArgs& a) { SetBackPage(a.Text(0)); });
  operations.Add("InitAttribute", {}, [this](const OperationArgs&) { InitAttribute(); });
  operations.Add("IAPBuy", {ArgType::Int}, [this](const OperationArgs& a) { IAPBuy(a.Int(0)); });
  operations.Add("RequestGiftCode", {}, [this](const OperationArgs&) { RequestGiftCode(); });
  operations.Add("SetVipPage", {ArgType::Int},
                 [this](const OperationArgs& a) { SetVipPage(a.Int(0)); });
  OnBack(&Shop::Event_Back);
}

platform::Result Shop::EventActive(const platform::Caller& caller) {
  if (ui().InEditor()) return 1;
  // The UI system opening the shop again while it shows is refused; a refresh from code runs.
  if (m_isopen && !caller.from_code()) return 0;
  ui::Topbar& topbar = game.pages.shell.topbar;
  topbar.EnableShopButton(false);
  topbar.ShowBG(true);
  // Each activation that gets this far returns to the gift tab, a refresh from code included.
  m_pageid = kGiftTab;
  // Lookup and cloning happen once. BuildGiftList needs the panels that FindControls stores, and
  // ShowGiftCells needs the cells built here.
  if (!found_) {
    FindControls();
    BuildGiftList();
  }
  ShowGiftCells();
  if (platform::Control* restore = Find("btn_restored_shop"))
    restore->Show(game.CtrlByChannel(state::ChannelSwitch::ctrl_restored));
  ShowPanel();
  // The back target comes from the top bar at this moment; with no earlier page it is set to the
  // empty alternative, so a target from a previous visit does not remain.
  if (topbar.m_before_page != nullptr)
    SetBackPage(topbar.m_before_page);
  else
    SetBackPage(std::monostate{});
  if (ui::Radiobutton* button = tabs[kGiftTab - 1]) button->SetCheck(true, true);
  m_isopen = true;
  game.bridge.SystemRequest(platform::page_visibility::kShopShown);
  return 1;
}

// Undoes the state of the activation: clearing m_isopen lets the UI system open the shop again,
// which EventActive refuses while the flag is set.
platform::Result Shop::EventDeactive(const platform::Caller&) {
  m_backpage = std::monostate{};
  m_isopen = false;
  game.bridge.SystemRequest(platform::page_visibility::kShopHidden);
  return 1;
}

void Shop::FindControls() {
  found_ = true;
  for (std::size_t i = 0; i < kPanels.size(); ++i) {
    panels[i] = Find(kPanels[i]);
    tabs[i] = Control<ui::Radiobutton>(kTabButtons[i]);
  }
  // The panels lie on top of each other, at the first one's place.
  if (panels[0] != nullptr) {
    const platform::Vec2 first = panels[0]->GetPosition();
    for (platform::Control* panel : panels)
      if (panel != nullptr) panel->SetPosition(first.x, first.y);
  }
  const data::ShopRow& row = game.ShopRow();
  // Crystal buttons beyond the row's pack count are hidden; gold and energy pass kPacks twice, so
  // all of theirs show.
  NumberPackButtons("btn_shop_cry_", kCrystalPacks, static_cast<int>(row.crystal_num.size()));
  NumberPackButtons("btn_shop_gold_", kPacks, kPacks);
  NumberPackButtons("btn_shop_life_", kPacks, kPacks);
}

// Both buttons of pack n (the picture "<prefix>n" and the price "<prefix>c_n") get id n.
void Shop::NumberPackButtons(const char* prefix, int count, int shown) {
  for (int n = 1; n <= count; ++n) {
    // For the crystal prefix and n = 2 the names are btn_shop_cry_2 and btn_shop_cry_c_2. With
    // count 6 and shown 4, pairs 5 and 6 would be hidden.
    for (const std::string& name :
         {prefix + std::to_string(n), prefix + ("c_" + std::to_string(n))}) {
      platform::Control* control = Find(name);
      if (control == nullptr) continue;
      if (auto* button = platform::BehaviourAs<ui::Button>(control)) button->SetID(n);
      control->Show(n <= shown);
    }
  }
}

void Shop::ShowPanel() {
  // The page id counts from 1 and the array from 0; at most one panel matches, and the others are
  // hidden in the same pass.
  for (std::size_t i = 0; i < panels.size(); ++i)
    if (panels[i] != nullptr) panels[i]->Show(static_cast<int>(i) + 1 == m_pageid);
}

int Shop::SelectTab(int tab) {
  m_pageid = tab;
  ShowPanel();
  game.musiclist.BtnSound();
  return 1;
}

int Shop::Event_Tag_Five(const platform::ControlEvent&) {
  SelectTab(5);
  SetVipPage();
  return 1;
}

// Gate for handlers that may buy directly only while ZvCtrl.touch is above 0; the purchase handler
// is passed as a member pointer, and the return is 1 either way.
int Shop::IfTouchBuys(const platform::ControlEvent& e,
                      int (Shop::*buy)(const platform::ControlEvent&)) {
  if (game.ZvCtrl.touch > 0) (this->*buy)(e);
  return 1;
}

int Shop::Event_BuyCry(const platform::ControlEvent& e) {
  const int n = e.p0;
  // The id must name a pack in the row, because pack n is also product n: OnPurchased credits
  // crystal_num[n - 1] for it.
  if (n < 1 || n > static_cast<int>(game.ShopRow().crystal_num.size())) {
    game.log.Print("shop: no crystal pack " + std::to_string(n));
    return 1;
  }
  game.musiclist.BtnSound();
  IAPBuy(n);
  return 1;
}

// Common path for gold and energy packs. A money price hands over to the payment service and
// grants nothing here; OnPurchased does that once the payment completes. A crystal price is spent,
// granted and saved at once, and a refused spend leaves out both grant and save.
int Shop::BuyPack(const platform::ControlEvent& e, const char* what, const PackRow& row,
                  int product, const std::function<void(int)>& grant) {
  const int n = e.p0;
  // Checked before n - 1 is used as an index: n = 0 would wrap to a huge std::size_t.
  if (n < 1 || n > kPacks) {
    game.log.Print(std::string("shop: no ") + what + " pack " + std::to_string(n));
    return 1;
  }
  game.musiclist.BtnSound();
  const auto i = static_cast<std::size_t>(n - 1);
  if (!PriceInCrystals(row.type[i])) {
    IAPBuy(product);
  } else if (SpendCrystal(row.price[i])) {
    grant(row.num[i]);
    game.bridge.Save();
  }
  return 1;
}

int Shop::Event_BuyGold(const platform::ControlEvent& e) {
  const data::ShopRow& row = game.ShopRow();
  // The pressed pack selects its own amount for a crystal price, while a money price uses the one
  // gold product, for which OnPurchased grants the third amount.
  return BuyPack(e, "gold", {row.gold_num, row.gold_price, row.gold_price_type}, kGoldProduct,
                 [this](int gold) { ChangeGold(gold); });
}

int Shop::Event_Life(const platform::ControlEvent& e) {
  const data::ShopRow& row = game.ShopRow();
  return BuyPack(e, "energy", {row.life_num, row.life_price, row.life_price_type}, kEnergyProduct,
                 [this](int life) { GrantEnergy(life); });
}

int Shop::Event_Gift_Info(const platform::ControlEvent& e) {
  game.musiclist.BtnSound();
  // The cell's id is the gift index. A press skips the OffersAllowed gate and the SoldOut test of
  // the ShopGiftInfo overloads; sold-out cells are hidden by ShowGiftCells instead.
  OfferPack(e.p0);
  return 1;
}

int Shop::Event_Restored(const platform::ControlEvent&) {
  game.musiclist.BtnSound();
  // Restores share the payment call but are not saved beforehand, and OnPurchased returns without
  // granting for this id; a restored product arrives in OnRestored under its own id.
  IAPBuy(kRestoreProduct);
  return 1;
}

}  // namespace economy
