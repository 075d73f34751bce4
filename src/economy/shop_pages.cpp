/*
 * Builds the economy's pages around one shared Game and hands each to the behaviour registry under
 * a fixed name. Registering is a separate step, so the constructor here adds none of them to the
 * registry.
 */
#include "economy/shop_pages.hpp"

#include "platform/behaviour_registry.hpp"

namespace economy {

// Members are constructed in the order their class declares them, whatever the order of this list;
// keep the two alike when adding a page.
ShopPages::ShopPages(Game& game)
    : shop(game),
      shop_gift_info(game),
      vip_up(game),
      gift_page(game),
      free_gift(game),
      daily_gift(game),
      reward(game),
      paint_page(game),
      paint_prompt(game),
      pendant_shop(game),
      item_shop(game),
      role_shop(game),
      car_shop(game),
      luckshop(game),
      luck_shop_item(game),
      champion_reward(game),
      racer_title(game),
      racer_level_up(game) {}

// The names are matched as text: the shop opens its dialog as shop_gift_info, so a name changed
// here must change there too.
void ShopPages::Register(platform::BehaviourRegistry& registry) {
  registry.AddObject("shop", shop);
  registry.AddObject("shop_gift_info", shop_gift_info);
  registry.AddObject("vip_up", vip_up);
  registry.AddObject("gift_page", gift_page);
  registry.AddObject("free_gift", free_gift);
  registry.AddObject("daily_gift", daily_gift);
  registry.AddObject("reward", reward);
  registry.AddObject("paint_page", paint_page);
  registry.AddObject("paint_prompt", paint_prompt);
  registry.AddObject("pendant_shop", pendant_shop);
  registry.AddObject("item_shop", item_shop);
  registry.AddObject("role_shop", role_shop);
  registry.AddObject("car_shop", car_shop);
  registry.AddObject("luckshop", luckshop);
  registry.AddObject("luck_shop_item", luck_shop_item);
  registry.AddObject("champion_reward", champion_reward);
  registry.AddObject("racer_title", racer_title);
  registry.AddObject("racer_level_up", racer_level_up);
}

}  // namespace economy
