#pragma once
// ShopPages: the economy's pages (shop, car, racer, item, paint and pendant
// shops, lucky shop, sign-in, rewards), owned together and bound to their
// layouts in one place.

#include "economy/car_shop.hpp"
#include "economy/champion_reward.hpp"
#include "economy/daily_gift.hpp"
#include "economy/free_gift.hpp"
#include "economy/gift_page.hpp"
#include "economy/item_shop.hpp"
#include "economy/luck_shop_item.hpp"
#include "economy/luckshop.hpp"
#include "economy/paint_page.hpp"
#include "economy/paint_prompt.hpp"
#include "economy/pendant_shop.hpp"
#include "economy/racer_level_up.hpp"
#include "economy/racer_title.hpp"
#include "economy/reward.hpp"
#include "economy/role_shop.hpp"
#include "economy/shop.hpp"
#include "economy/shop_gift_info.hpp"
#include "economy/vip_up.hpp"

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

  Shop shop;
  ShopGiftInfo shop_gift_info;
  VipUp vip_up;
  GiftPage gift_page;
  FreeGift free_gift;
  DailyGift daily_gift;
  Reward reward;
  PaintPage paint_page;
  PaintPrompt paint_prompt;
  PendantShop pendant_shop;
  ItemShop item_shop;
  RoleShop role_shop;
  CarShop car_shop;
  LuckShop luckshop;
  LuckShopItem luck_shop_item;
  ChampionReward champion_reward;
  RacerTitle racer_title;
  RacerLevelUp racer_level_up;
};

}  // namespace economy
