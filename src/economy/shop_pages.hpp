#pragma once
// ShopPages: the economy's pages (shop, car, racer, item, paint and pendant
// shops, lucky shop, sign-in, rewards), owned together and bound to their
// layouts in one place.

class Game;
namespace platform {
class BehaviourRegistry;
}

namespace economy {

class ShopPages {
 public:
  explicit ShopPages(Game& game);
  // Binds every economy page under the behaviour name its layout gives.
  void Register(platform::BehaviourRegistry& registry);
};

}  // namespace economy
