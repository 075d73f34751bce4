#include "economy/shop_pages.hpp"

#include "platform/behaviour_registry.hpp"

namespace economy {

ShopPages::ShopPages(Game& game) : shop(game), shop_gift_info(game), vip_up(game) {}

void ShopPages::Register(platform::BehaviourRegistry& registry) {
  registry.AddObject("shop", shop);
  registry.AddObject("shop_gift_info", shop_gift_info);
  registry.AddObject("vip_up", vip_up);
}

}  // namespace economy
