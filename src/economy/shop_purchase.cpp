// The payment service's answers: completed payments, restores and VIP level-ups.
#include <algorithm>

#include "economy/shop.hpp"
#include "economy/shop_pages.hpp"
#include "game.hpp"
#include "platform/system_request.hpp"
#include "state/analytics.hpp"
#include "ui/pages/shell_pages.hpp"

namespace economy {

namespace {

// Gift index 1 is the product after kEnergyProduct, so the index is the id minus kEnergyProduct.
constexpr int kFirstGiftProduct = 8;
// Restores give back gift packs 1..7 only; later packs hold nothing that lasts.
constexpr int kLastRestoredProduct = 14;

// The lower bound is the ledger's restore id, so a restore request passes here too; the callers
// log and drop ids outside the range.
bool IsProduct(int id) {
  return id >= PaymentLedger::kRestore && id <= PaymentLedger::kLastProduct;
}

}  // namespace

void Shop::IAPBuy(int product_id) {
  if (!IsProduct(product_id)) {
    game.log.Print("shop: no product " + std::to_string(product_id) + " to buy");
    return;
  }
  // The ledger entry must exist before the bridge is called, because OnPurchased drops an answer
  // that TakePurchase does not accept.
  game.payments.Open(product_id);
  // The request is stored before the shell may complete it, even after the app closed.
  if (product_id != kRestoreProduct) game.bridge.Save();
  game.bridge.IAPBuy(product_id);
}

void Shop::OnPurchased(int id) {
  if (!IsProduct(id)) {
    game.log.Print("shop: purchase of unknown product " + std::to_string(id) + " ignored");
    return;
  }
  if (id == kRestoreProduct || !game.payments.TakePurchase(id)) return;
  const data::ShopRow& row = game.ShopRow();
  const char* event = nullptr;
  if (id < kGoldProduct) {
    const auto pack = static_cast<std::size_t>(id - 1);
    if (pack < row.crystal_num.size() && pack < row.crystal_price_type.size() &&
        row.crystal_price_type[pack] == data::PriceType::kMoney) {
      ChangeCrystal(row.crystal_num[pack]);
      event = analytics::kIapBuy;
    }
  } else if (id == kGoldProduct) {
    // Whichever gold pack was pressed, the shell sells the third.
    ChangeGold(row.gold_num[2]);
    event = analytics::kIapBuy;
  } else if (id == kEnergyProduct) {
    GrantEnergy(row.life_num[2]);
    event = analytics::kIapBuy;
  } else {
    GetGift(id - kEnergyProduct);
    RefreshShopsAfterPack();
    event = analytics::kGiftBuy;
  }
  if (event != nullptr) {
    const race::RaceManager& manager = game.race_manager;
    game.bridge.EventNoticeEx(
        event, analytics::AtLevel(id, manager.m_main_level, manager.m_secondary_level));
  }
  game.payments.HoldPoints(id);
  if (const int gained = game.playerdata.VipExp(id); gained > 0) {
    GetVipGift(gained);
    ui().OpenDialog("vip_up");
  }
  game.bridge.SystemRequest(platform::system_request_type::SE_HIDE_BANNER);
  game.bridge.Save();
}

void Shop::OnRestored(int id) {
  if (!IsProduct(id)) {
    game.log.Print("shop: restore of unknown product " + std::to_string(id) + " ignored");
    return;
  }
  if (!game.payments.TakeRestore(id) || id == kRestoreProduct) return;
  // A new device regains its points; restoring again on the same save adds none, nor does
  // restoring what this save bought (a pack bought before the ledger kept points has its
  // flag).
  bool held = game.payments.HoldsPoints(id);
  if (id >= kFirstGiftProduct) {
    const std::vector<int>& bought = game.playerdata.m_gift_data;
    const auto flag = static_cast<std::size_t>(id - kEnergyProduct - 1);
    held = held || (flag < bought.size() && bought[flag] != 0);
  }
  if (id >= kFirstGiftProduct && id <= kLastRestoredProduct) {
    m_restored = true;
    GetGift(id - kEnergyProduct);
    m_restored = false;
    RefreshShopsAfterPack();
  }
  if (!held) game.playerdata.VipExp(id);
  game.payments.HoldPoints(id);
  game.SaveAtNextFrame();
}

// Repaints only the shops that are open.
void Shop::RefreshShopsAfterPack() {
  game.log.Print("shop: the shops refresh after a pack");
  ItemShop& items = game.pages.shop.item_shop;
  if (items.m_isopen) {
    items.SetBtnNum();
    items.SetEquipIcon();
    items.SetEquipNum();
  }
  if (game.pages.shop.role_shop.m_isopen) game.pages.shop.role_shop.SetRoleInfo();
  CarShop& car_shop = game.pages.shop.car_shop;
  if (car_shop.m_isopen) {
    car_shop.SetCarInfo();
    car_shop.ChangeUI();
  }
}

// Expects m_vip to be the level reached already, with levels telling how many were gained.
void Shop::GetVipGift(int levels) {
  const int vip = game.playerdata.m_vip;
  ui::Topbar& topbar = game.pages.shell.topbar;
  const data::VipRow& row = game.VipRow();
  topbar.m_maxtired = row.Level(vip).max_life;
  // Fills energy up to the new maximum but never lowers it: with a maximum of 120, 90 becomes 120
  // and 130 stays 130.
  game.TiredData.m_tired = std::max(game.TiredData.m_tired, topbar.m_maxtired);
  // Walks down from the level reached: VIP 5 after gaining 2 grants levels 5 and 4. The floor of 0
  // keeps the loop from going below level 1.
  for (int level = vip; level > std::max(0, vip - levels); --level) {
    const data::RewardRecord record = row.LevelUpRecord(level);
    GetGift(0, &record);
  }
  // Tickets are added once, from the level reached, however many levels were climbed.
  const data::VipLevelRow& now = row.Level(vip);
  game.playerdata.m_netrace_count += now.net_online;
  game.playerdata.m_festrace_count += now.net_festival;
  topbar.Tired();
}

}  // namespace economy
