#include "economy/shop_pages.hpp"

#include "platform/behaviour_registry.hpp"

namespace economy {

ShopPages::ShopPages(Game& game)
    : shop(game),
      shop_gift_info(game),
      vip_up(game),
      gift_page(game),
      free_gift(game),
      daily_gift(game),
      reward(game) {}

void ShopPages::Register(platform::BehaviourRegistry& registry) {
  registry.AddObject("shop", shop);
  registry.AddObject("shop_gift_info", shop_gift_info);
  registry.AddObject("vip_up", vip_up);
  registry.AddObject("gift_page", gift_page);
  registry.AddObject("free_gift", free_gift);
  registry.AddObject("daily_gift", daily_gift);
  registry.AddObject("reward", reward);
}

}  // namespace economy
