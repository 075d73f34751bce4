#include "economy/shop_pages.hpp"

#include "platform/behaviour_registry.hpp"

namespace economy {

ShopPages::ShopPages(Game&) {}

void ShopPages::Register(platform::BehaviourRegistry&) {}

}  // namespace economy
