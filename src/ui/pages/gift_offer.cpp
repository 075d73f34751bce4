/*
 * Looks up one of the shell's gift lists, has the shop present it when its mode is nonzero, and
 * returns it.
 */
#include "ui/pages/gift_offer.hpp"

#include "economy/shop_pages.hpp"
#include "game.hpp"

namespace ui {

state::GiftList* OfferGiftPack(Game& game, int list) {
  state::GiftList* gifts = game.ZvCtrl.List(list);
  if (gifts != nullptr && gifts->Mode() != 0)
    game.pages.shop.shop.ShopGiftInfo(state::GetZVGiftsList(gifts));
  return gifts;
}

}  // namespace ui
