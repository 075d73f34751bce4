/*
 * Opens the shared prize pop-up and fills it from one of two prize tables; a map passes its
 * sequence in, while a cup's is looked up first.
 */
#include "career/career_links.hpp"

#include <string>

#include "economy/shop_pages.hpp"
#include "game.hpp"

namespace career {

namespace {

void ShowPrizes(Game& game, int sequence, const data::PrizeTable& table, bool preview) {
  try {
    game.ui.OpenWindow("lucky_shop_item");
  } catch (const platform::UiError& e) {
    game.log.Print(std::string("career: ") + e.what());
    // SetItems is not reached when the pop-up fails to open.
    return;
  }
  game.pages.shop.luck_shop_item.SetItems(sequence, &table, preview);
}

}  // namespace

void ShowMapPrizes(Game& game, int sequence, bool preview) {
  ShowPrizes(game, sequence, game.tables.prizes.top_gift_2, preview);
}

void ShowCupPrizes(Game& game, int cup, bool preview) {
  const int sequence = game.tables.exl_level_data_info.GetCiftID(cup, game.log);
  ShowPrizes(game, sequence, game.tables.prizes.top_gift, preview);
}

}  // namespace career
