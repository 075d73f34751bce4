// Choosing which gift pack to offer, from a gift list with its rotation cursor, a
// fixed list or a pack's key, and opening the detail dialog on it.
#include <algorithm>

#include "economy/shop.hpp"
#include "economy/shop_pages.hpp"
#include "game.hpp"

namespace economy {

namespace {

// The channel on which offers wait until the hub has seen the player with 7 stars.
constexpr const char* kGatedChannel = "10000000";

}  // namespace

bool Shop::SoldOut(int gift_index) {
  const data::GiftPack* pack = game.ShopRow().Gift(gift_index);
  const std::vector<int>& bought = game.playerdata.m_gift_data;
  const auto i = static_cast<std::size_t>(gift_index - 1);
  return pack != nullptr && gift_index >= 1 && i < bought.size() && bought[i] == 1 && !pack->rebuy;
}

bool Shop::OffersAllowed() const {
  if (game.ChannelNum == kGatedChannel && !game.CTCC_EGAME_TEST) return false;
  return game.OpenIapDialog;
}

void Shop::ShopGiftInfo(const state::GiftIndexes& list) {
  if (!OffersAllowed()) return;
  state::GiftList* source = list.source;
  const int cursor = source != nullptr ? source->id : 0;
  const int last = static_cast<int>(list.indexes.size());
  for (int i = 1; i <= last; ++i) {
    const int gift = list.indexes[static_cast<std::size_t>(i - 1)];
    if (SoldOut(gift)) continue;
    if (source != nullptr && i <= cursor) continue;
    if (source != nullptr) source->id = i == last ? 0 : i;
    OfferPack(gift);
    return;
  }
  // Past the last position: the next call starts from the first.
  if (source != nullptr) source->id = 0;
}

void Shop::ShopGiftInfo(const std::vector<int>& gift_indexes) {
  ShopGiftInfo(state::GiftIndexes{gift_indexes, nullptr});
}

void Shop::ShopGiftInfo(std::string_view gift_key) {
  if (!OffersAllowed()) return;
  const std::vector<std::string>& keys = game.ShopRow().gift_key;
  const auto found = std::find(keys.begin(), keys.end(), gift_key);
  if (found == keys.end()) {
    game.log.Print("shop: no gift pack " + std::string(gift_key) + " to offer");
    return;
  }
  const int gift = static_cast<int>(found - keys.begin()) + 1;
  if (!SoldOut(gift)) OfferPack(gift);
}

bool Shop::OfferPack(int gift_index) {
  try {
    ui().OpenDialog("shop_gift_info");
  } catch (const platform::UiError& error) {
    game.log.Print(std::string("shop: ") + error.what());
    return false;
  }
  game.pages.shop.shop_gift_info.SetPage(gift_index);
  return true;
}

}  // namespace economy
