/*
 * Drives the pack detail dialog in two stages. Activation hides what an earlier pack left showing
 * and applies the price style; SetPage then fills in one pack, so it has to run after the dialog
 * is opened, as Shop::OfferPack does. The chosen index stays in gift_id, from which the buy
 * handler looks the pack up again. Crystal packs are paid and granted on the spot, while money
 * packs go to Shop::IAPBuy and are granted later in Shop::OnPurchased. Controls missing from the
 * layout are skipped through null-tolerant helpers.
 */
#include "economy/shop_gift_info.hpp"

#include "economy/reward_cells.hpp"
#include "economy/shop_pages.hpp"
#include "game.hpp"

namespace economy {

namespace {

constexpr const char* kBuyButton = "btn_gift_sgi";
// Carrier billing shows no special mark.
constexpr const char* kNoSpecialIcon = "CMCC_MM";

void Show(platform::Control* control, bool visible) {
  if (control != nullptr) control->Show(visible);
}

void Symbol(platform::Control* control, std::string_view symbol) {
  if (control != nullptr) control->SetSymbol(symbol);
}

platform::Control* ChildOf(platform::Control* control, int n) {
  return control != nullptr ? control->Child(n) : nullptr;
}

}  // namespace

ShopGiftInfo::ShopGiftInfo(Game& g) : Page(g) {
  On(kBuyButton, &ShopGiftInfo::Event_Gift);
  On("libao_info", &ShopGiftInfo::Event_Gift_NET);
  On("btn_close_sgi", &ShopGiftInfo::Event_Close);
  using ui::ArgType;
  using ui::OperationArgs;
  operations.Add("SetPage", {ArgType::Int}, [this](const OperationArgs& a) { SetPage(a.Int(0)); });
  OnBack(&ShopGiftInfo::Event_Close);
}

platform::Result ShopGiftInfo::EventActive(const platform::Caller&) {
  if (ui().InEditor()) return 1;
  // The contents panel stays hidden until FillCells shows it, so a dialog whose SetPage finds no
  // pack lists no contents.
  Show(Find("itempos"), false);
  // The lookup runs once per page object; the vectors would gain a second set of entries if it ran
  // on each activation.
  if (!found_) FindPackWindows();
  for (platform::Control* control : windows_)
    Show(control, false);
  for (platform::Control* control : titles_)
    Show(control, false);
  ShowPriceStyle();
  const bool hand = game.bridge.QueryPromotion("show", "shopfinger") > 0 || game.ZvCtrl.finger == 1;
  Show(Find("shop_tutorial_hand"), hand);
  return 1;
}

// The pack windows lie on the contents panel, the titles on the title's place.
void ShopGiftInfo::FindPackWindows() {
  found_ = true;
  platform::Control* panel = Find("itempos");
  platform::Control* names = Find("libao_names");
  const data::ShopRow& row = game.ShopRow();
  for (std::size_t i = 0; i < row.gift_key.size(); ++i) {
    const data::GiftPack* pack = row.Gift(static_cast<int>(i + 1));
    platform::Control* window = pack != nullptr ? Find(pack->window) : nullptr;
    platform::Control* title = pack != nullptr ? Find(pack->window_name) : nullptr;
    if (window != nullptr && panel != nullptr)
      window->SetPosition(panel->GetPosition().x, panel->GetPosition().y);
    if (title != nullptr && names != nullptr)
      title->SetPosition(names->GetPosition().x, names->GetPosition().y);
    // Nulls are stored too, which keeps position i on gift i + 1 even when a pack or its control
    // is missing.
    windows_.push_back(window);
    titles_.push_back(title);
  }
}

void ShopGiftInfo::ShowPriceStyle() {
  platform::Control* buy = Find(kBuyButton);
  platform::Control* captions[] = {ChildOf(buy, 0), ChildOf(buy, 1), Find("gift_get_sb1"),
                                   Find("gift_get_sb2")};
  platform::Control* small = Find("gift_price_small");
  platform::Control* lines[] = {Find("price_shop_info"), Find("price_shop_info_real")};
  // The default: both price lines, neither the side captions nor the small price.
  Show(captions[2], false);
  Show(captions[3], false);
  Show(small, false);
  for (platform::Control* line : lines)
    Show(line, true);
  const int style = game.ZvCtrl.getfont;
  // Zero or a negative style keeps the default set above and leaves the button's own captions
  // untouched.
  if (style <= 0) return;
  // 1..4: the side captions beside a small price; 5 and up: the button's captions.
  const bool beside = style <= 4;
  Show(captions[0], !beside);
  Show(captions[1], !beside);
  Show(captions[2], beside);
  Show(captions[3], beside);
  Show(small, beside);
  for (platform::Control* line : lines)
    Show(line, !beside);
  // Both groups reuse four symbols: style 3 gives (3 - 1) % 4 + 1 = 3, and style 7 gives (7 - 1) %
  // 4 + 1 = 3 as well. From 9 up the captions keep the symbols they already have.
  if (style >= 1 && style <= 8)
    for (platform::Control* caption : captions)
      Symbol(caption, "net_text_pop_" + std::to_string((style - 1) % 4 + 1));
}

void ShopGiftInfo::SetPage(int gift_index) {
  const data::GiftPack* pack = game.ShopRow().Gift(gift_index);
  if (pack == nullptr) {
    game.log.Print("shop_gift_info: no gift pack " + std::to_string(gift_index));
    return;
  }
  gift_id = gift_index;
  Show(Find(pack->window_name), true);
  FillCells(gift_index);
  Symbol(Find("discount"), pack->discount);
  Symbol(Find("price_shop_info"), pack->price_text);
  Symbol(Find("price_shop_info_real"), pack->price_text);
  Symbol(ChildOf(Find("gift_price_small"), 1), pack->price_text);
  Show(ChildOf(Find(kBuyButton), 2), pack->currency_crystal);
  // This must follow ShowPriceStyle, which shows the same control during activation; run earlier,
  // the hiding would be undone.
  if (game.bridge.QueryPromotion("price_not_show", "price") > 0)
    Show(Find("price_shop_info"), false);
  platform::Control* special = Find("mibipay_sgi");
  const bool marked = !pack->special_icon.empty() && game.ChannelSub != kNoSpecialIcon;
  Show(special, marked);
  if (marked) Symbol(special, pack->special_icon);
}

void ShopGiftInfo::FillCells(int gift_index) {
  platform::Control* panel = Find("itempos");
  Show(panel, true);
  std::vector<platform::Control*> cells;
  for (int k = 1; k <= kCells; ++k) {
    platform::Control* cell = Find("cell_" + std::to_string(k));
    // Cells are hidden first, so a pack with two rewards does not keep the third cell of a pack
    // shown before.
    Show(cell, false);
    cells.push_back(cell);
  }
  // SetPage has already refused an index without a pack, which makes this dereference valid.
  const data::GiftPack& pack = *game.ShopRow().Gift(gift_index);
  const data::GiftSymbolTable& symbols = game.tables.gift_symbol_data;
  std::size_t next = 0;
  const auto add = [&](data::RewardKind kind, int id, int amount) {
    if (next >= cells.size()) return;
    const data::RewardSymbols* shown = RewardSymbolsOf(symbols, kind, id);
    platform::Control* cell = cells[next];
    // The counter advances after this check, so a reward without symbols leaves no gap and the
    // following one takes its cell.
    if (shown == nullptr || cell == nullptr) return;
    ++next;
    ShowRewardCell(*cell, *shown, amount);
  };
  const auto each = [&](data::RewardKind kind, const auto& list) {
    // Lists are indexed by id - 1 and hold amounts: {0, 3, 0, 2} adds id 2 with amount 3 and id 4
    // with amount 2.
    for (std::size_t l = 0; l < list.size(); ++l)
      if (list[l] != 0) add(kind, static_cast<int>(l + 1), list[l]);
  };
  for (data::RewardKind kind : pack.content) {
    switch (kind) {
      case data::RewardKind::kGold:
        add(kind, 0, pack.gold);
        break;
      case data::RewardKind::kCrystal:
        add(kind, 0, pack.crystal);
        break;
      case data::RewardKind::kLife:
        add(kind, 0, pack.life);
        break;
      case data::RewardKind::kCar:
        each(kind, pack.car);
        break;
      case data::RewardKind::kRole:
        each(kind, pack.role);
        break;
      case data::RewardKind::kItem:
        each(kind, pack.item);
        break;
    }
  }
}

int ShopGiftInfo::Event_Gift(const platform::ControlEvent&) {
  const data::GiftPack* pack = game.ShopRow().Gift(gift_id);
  if (pack == nullptr) return 1;
  Shop& shop = game.pages.shop.shop;
  if (pack->currency_crystal) {
    // The grant and the save depend on a successful spend; saving after both puts the price and
    // the pack into the same save.
    if (shop.SpendCrystal(pack->price)) {
      shop.GetGift(gift_id);
      game.bridge.Save();
    }
    // Paid or not (a shortage has opened the crystal tab); the grant may have closed it.
    game.musiclist.CloseSound();
    if (ui().IsOpen("shop_gift_info")) CloseSelf();
    return 1;
  }
  // The grant after the payment closes the dialog; a failed payment leaves it open.
  shop.IAPBuy(data::ShopRow::kFirstGiftProduct - 1 + gift_id);
  game.musiclist.BtnSound();
  return 1;
}

// The second buy control acts as a purchase while ZvCtrl.touch is above 0; otherwise it returns 1
// without buying.
int ShopGiftInfo::Event_Gift_NET(const platform::ControlEvent& e) {
  if (game.ZvCtrl.touch > 0) return Event_Gift(e);
  return 1;
}

int ShopGiftInfo::Event_Close(const platform::ControlEvent&) {
  game.musiclist.CloseSound();
  CloseSelf();
  return 1;
}

}  // namespace economy
