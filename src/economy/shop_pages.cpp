#include "economy/shop_pages.hpp"

#include "platform/behaviour_registry.hpp"

namespace economy {

ShopPages::ShopPages(Game& game)
    : shop(game), shop_gift_info(game), daily_gift(game), reward(game) {}

void ShopPages::Register(platform::BehaviourRegistry& registry) {
  registry.AddObject("shop", shop);
  registry.AddObject("shop_gift_info", shop_gift_info);
  registry.AddObject("daily_gift", daily_gift);
  registry.AddObject("reward", reward);
}

}  // namespace economy
