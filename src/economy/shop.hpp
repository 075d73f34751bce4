#pragma once
// shop: the shop page (crystal, gold, gift and energy packs, VIP benefits) on child 0
// of page "shop", and, for the whole game, the owner of the currency operations that
// every page charges and pays through, and of every grant of a reward record.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "data/reward_record.hpp"
#include "data/shop_data.hpp"
#include "state/zv_ctrl.hpp"
#include "ui/page.hpp"

namespace ui {
class Button;
class Listbutton;
class Radiobutton;
}  // namespace ui

namespace economy {

class Shop : public ui::Page {
 public:
  static constexpr int kTabs = 5;
  static constexpr int kGiftTab = 3;
  static constexpr int kCrystalPacks = 5;
  static constexpr int kPacks = 3;  // gold packs, and energy packs
  // Product ids of the shell's purchases.
  static constexpr int kRestoreProduct = 0;
  static constexpr int kGoldProduct = 6;
  static constexpr int kEnergyProduct = 7;

  // Where the back step returns: nothing (the hub), a page object or a page name.
  using BackPage = std::variant<std::monostate, platform::Control*, std::string>;

  explicit Shop(Game& game);

  // Currency operations. None saves: the caller saves after its whole transaction.
  // Takes the amount when the balance holds it; otherwise takes nothing, opens the
  // shop on the gold (crystal) tab and answers false. A negative amount is refused.
  bool SpendGold(int amount);
  bool SpendCrystal(int amount);
  // Adds (or with a negative delta takes) without any test, held within int's range,
  // and shows the new total in the top bar.
  void ChangeGold(long long delta);
  void ChangeCrystal(long long delta);
  // Grants a reward record: the pack of a gift index 1..12 by default; gift codes, VIP
  // items and the newbie gift pass gift index 0 and their own record.
  void GetGift(int gift_index, const data::RewardRecord* record = nullptr);
  // Brings the shop up on a tab (1..5), in the top bar.
  void OpenShop(int tab);
  void SetBackPage(BackPage page) { m_backpage = std::move(page); }
  // Caches the top bar and race HUD pages; once per process, before anything is spent.
  void InitAttribute();
  // Every payment request of the game, entered in the ledger: products 1..19 are bought,
  // 0 restores. The shell answers with OnPurchased or OnRestored.
  void IAPBuy(int product_id);
  // The payment service's answers; each grants only against an open request.
  void OnPurchased(int product_id);
  void OnRestored(int product_id);
  void OnGiftCode(std::string_view key, double value);
  // Asks the shell for a gift-code exchange, answered by one OnGiftCode.
  void RequestGiftCode();
  // The grant of a VIP level-up over a number of levels gained.
  void GetVipGift(int levels);
  // Offers one gift pack, or nothing: the next of a gift list after its cursor (moving
  // it), the first of a list without a cursor, or the pack of a gift key; never a pack
  // that is sold out, and nothing while gift dialogs are not allowed.
  void ShopGiftInfo(const state::GiftIndexes& list);
  void ShopGiftInfo(const std::vector<int>& gift_indexes);
  void ShopGiftInfo(std::string_view gift_key);
  // Bought and not to be bought again.
  bool SoldOut(int gift_index);
  // Opens the detail dialog on a pack; false when it cannot open.
  bool OfferPack(int gift_index);
  // Fills the VIP tab for a level 1..5, or the player's own (at least 1) when none is given.
  void SetVipPage(std::optional<int> level = {});

  platform::Result EventActive(const platform::Caller& caller) override;
  platform::Result EventDeactive(const platform::Caller& caller) override;

  int Event_Back(const platform::ControlEvent& e);
  int Event_Tag_One(const platform::ControlEvent&) { return SelectTab(1); }
  int Event_Tag_Two(const platform::ControlEvent&) { return SelectTab(2); }
  int Event_Tag_Three(const platform::ControlEvent&) { return SelectTab(3); }
  int Event_Tag_Four(const platform::ControlEvent&) { return SelectTab(4); }
  int Event_Tag_Five(const platform::ControlEvent& e);
  int Event_BuyCry(const platform::ControlEvent& e);
  int Event_BuyCry1(const platform::ControlEvent& e) { return IfTouchBuys(e, &Shop::Event_BuyCry); }
  int Event_BuyGold(const platform::ControlEvent& e);
  int Event_BuyGold1(const platform::ControlEvent& e) {
    return IfTouchBuys(e, &Shop::Event_BuyGold);
  }
  int Event_Life(const platform::ControlEvent& e);
  int Event_Life1(const platform::ControlEvent& e) { return IfTouchBuys(e, &Shop::Event_Life); }
  int Event_Gift_Info(const platform::ControlEvent& e);
  int Event_Gift_Info1(const platform::ControlEvent& e) {
    return IfTouchBuys(e, &Shop::Event_Gift_Info);
  }
  int Event_Restored(const platform::ControlEvent& e);
  int Event_Vip_l(const platform::ControlEvent& e);
  int Event_Vip_R(const platform::ControlEvent& e);
  int Event_Buy_Vip(const platform::ControlEvent& e);

  bool m_isopen = false;
  int m_pageid = 1;
  BackPage m_backpage;
  platform::Control* m_topbar = nullptr;
  platform::Control* m_battle = nullptr;
  bool m_restored = false;
  int m_vipid = 0;

  // Controls found at the first activation.
  std::array<platform::Control*, kTabs> panels{};
  std::array<ui::Radiobutton*, kTabs> tabs{};
  std::vector<platform::Control*> gift_cells;  // by gift index - 1

 private:
  // A gold or energy pack's row: amounts, prices and price types.
  struct PackRow {
    const std::array<int, kPacks>& num;
    const std::array<int, kPacks>& price;
    const std::array<data::PriceType, kPacks>& type;
  };
  // Pack n (the click's id) priced in crystals is paid here and granted; in money the
  // shell is asked for the product.
  int BuyPack(const platform::ControlEvent& e, const char* what, const PackRow& row, int product,
              const std::function<void(int)>& grant);
  int SelectTab(int tab);
  void ShowPanel();
  void FindControls();
  void NumberPackButtons(const char* prefix, int count, int shown);
  void BuildGiftList();
  void ShowGiftCells();
  // The pack pictures buy only when the shell has switched the touch mode on.
  bool OffersAllowed() const;
  int IfTouchBuys(const platform::ControlEvent& e, int (Shop::*buy)(const platform::ControlEvent&));
  // Whether the top bar hosts the shop page (the racer shop opens it directly).
  bool Hosted() const;
  void BackInRace(const BackPage& back);
  void ShowBackPage(const BackPage& back);
  // Parts of a grant.
  void GrantCars(const std::vector<int>& cars);
  void GrantRoles(const std::vector<data::RoleGrant>& roles);
  void GrantItems(const std::array<int, data::kItemCount>& items);
  void GrantEnergy(int life);
  // The car, racer and item shops show what a pack gave.
  void RefreshShopsAfterPack();

  bool found_ = false;
};

}  // namespace economy
