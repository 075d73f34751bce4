#include "economy/free_gift.hpp"

#include "economy/reward_cells.hpp"
#include "economy/shop_pages.hpp"
#include "game.hpp"
#include "platform/system_request.hpp"
#include "race/pages/race_pages.hpp"

namespace economy {

FreeGift::FreeGift(Game& g) : Page(g) {
  On("btn_gift_fg", &FreeGift::Event_Gift);
  On("btn_close_fg", &FreeGift::Event_Close);
  OnBack(&FreeGift::Event_Close);
}

platform::Result FreeGift::EventActive(const platform::Caller&) {
  if (ui().InEditor()) return 1;
  const data::NewbieItem& item = game.ShopRow().newbie_item;
  const data::RewardSymbols* symbols =
      RewardSymbolsOf(game.tables.gift_symbol_data, item.type, item.id);
  platform::Control* cell = Find("cell_fg");
  // A missing symbol or cell costs only the picture; the gift button does not depend on it.
  if (symbols == nullptr || cell == nullptr) {
    game.log.Print("free_gift: no cell for the newbie item");
    return 1;
  }
  ShowRewardCell(*cell, *symbols, item.num);
  return 1;
}

int FreeGift::Event_Gift(const platform::ControlEvent&) {
  Shop& shop = game.pages.shop.shop;
  shop.GetGift(0, &game.ShopRow().gift_newbie);
  // Saved at once: a gift lost on exit would be lost for good.
  game.bridge.Save();
  // A player the result would offer a pack to is offered one of the end menu's.
  if (game.pages.race.winlose.OfferingGifts() != nullptr)
    shop.ShopGiftInfo(game.ShopRow().dialog.end_menu);
  game.musiclist.BtnSound();
  CloseSelf();
  game.bridge.SystemRequest(platform::system_request_type::SE_VEDIO);
  return 1;
}

int FreeGift::Event_Close(const platform::ControlEvent&) {
  game.musiclist.BtnSound();
  CloseSelf();
  return 1;
}

}  // namespace economy
