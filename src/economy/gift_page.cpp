/*
 * Shows four gift packs and starts the purchase of the selected one. Each opening copies the
 * featured pack indexes from the shop row, then Fill marks the sold-out ones and settles the
 * selection, which the big button's picture follows. The handlers share m_gifts and select: a
 * click on a pack only moves select, and the buy handler turns the pack at that position into a
 * shop product.
 */
#include "economy/gift_page.hpp"

#include "economy/shop_pages.hpp"
#include "game.hpp"
#include "state/analytics.hpp"
#include "ui/controls/button.hpp"

namespace economy {

namespace {

// The packs shown before the shell's list is read.
const std::vector<int> kDefaultFeatured = {6, 1, 7, 5};
constexpr int kFallbackSelection = 2;
constexpr int kSoldOutMark = 2;

}  // namespace

GiftPage::GiftPage(Game& g) : Page(g), m_gifts(kDefaultFeatured) {
  for (int n = 1; n <= kFeatured; ++n)
    On("btn_gift_a_" + std::to_string(n), &GiftPage::Event_ShowGift);
  On("btn_getgift", &GiftPage::Event_GetGift);
  On("btn_gift_close", &GiftPage::Event_Close);
  OnBack(&GiftPage::Event_Close);
}

platform::Result GiftPage::EventActive(const platform::Caller&) {
  if (ui().InEditor()) return 1;
  if (m_object != nullptr) {
    m_object->SetAnimationTime(0);
    m_object->PlayAnimation("anim_addh", false);
  }
  m_gifts = game.ShopRow().dialog.gift_page;
  // Pads with 0 or cuts to four entries, so that select - 1 stays inside m_gifts for a select of
  // 1..4.
  m_gifts.resize(kFeatured, 0);
  Fill();
  game.bridge.EventNotice(analytics::kUiClickActivity);
  return 1;
}

void GiftPage::Fill() {
  if (!found_) {
    found_ = true;
    for (int n = 1; n <= kFeatured; ++n) {
      buttons_[static_cast<std::size_t>(n - 1)] = Find("btn_gift_a_" + std::to_string(n));
      if (auto* button = Control<ui::Button>("btn_gift_a_" + std::to_string(n))) button->SetID(n);
    }
  }
  Shop& shop = game.pages.shop.shop;
  // One pass settles the selection: a 0 is claimed by the position at hand and given up again if
  // that pack is sold out. With packs 1 and 2 sold out and select 0 it goes 1, 0, 2, 0 and then
  // stays at 3.
  for (int n = 1; n <= kFeatured; ++n) {
    if (select == 0) select = n;
    platform::Control* control = buttons_[static_cast<std::size_t>(n - 1)];
    const bool sold_out = shop.SoldOut(m_gifts[static_cast<std::size_t>(n - 1)]);
    if (sold_out && select == n) select = 0;
    if (control == nullptr) continue;
    if (auto* button = platform::BehaviourAs<ui::Button>(control)) button->Enable(!sold_out);
    if (platform::Control* mark = control->Child(kSoldOutMark)) mark->Show(sold_out);
  }
  if (select == 0) select = kFallbackSelection;
  ShowSelection();
}

void GiftPage::ShowSelection() {
  const data::GiftPack* pack = game.ShopRow().Gift(m_gifts[static_cast<std::size_t>(select - 1)]);
  platform::Control* big = Find("btn_getgift");
  if (pack == nullptr || big == nullptr) return;
  if (platform::Control* picture = big->Child(1)) picture->SetSymbol(pack->big_pic);
}

int GiftPage::Event_ShowGift(const platform::ControlEvent& e) {
  if (e.p0 < 1 || e.p0 > kFeatured) return 1;
  select = e.p0;
  ShowSelection();
  return 1;
}

int GiftPage::Event_GetGift(const platform::ControlEvent&) {
  const int gift = m_gifts[static_cast<std::size_t>(select - 1)];
  // Gift indexes count from 1, so gift 6 becomes product kFirstGiftProduct + 5.
  game.pages.shop.shop.IAPBuy(data::ShopRow::kFirstGiftProduct - 1 + gift);
  CloseSelf();
  return 1;
}

int GiftPage::Event_Close(const platform::ControlEvent&) {
  game.musiclist.CloseSound();
  CloseSelf();
  return 1;
}

}  // namespace economy
