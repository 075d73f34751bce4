/*
 * Gathers the economy's page objects in one area that other code reaches through game.pages.shop.
 * Each page is built with a reference to the area and the name of its layout, and Game has the
 * areas register their behaviours in its constructor's body. Shop and its dialogs find one another
 * through these members, for example when a pack offer opens shop_gift_info and then fills it.
 */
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
#include "ui/page_area.hpp"

namespace economy {

// The base is constructed before the members, so handing *this to each of them here passes a ready
// PageArea.
class ShopPages : public ui::PageArea {
 public:
  using PageArea::PageArea;

  ui::AreaPage<Shop> shop{*this, "shop"};
  // The text must equal the name OfferPack gives to OpenDialog; Event_Gift also asks IsOpen for
  // it.
  ui::AreaPage<ShopGiftInfo> shop_gift_info{*this, "shop_gift_info"};
  ui::AreaPage<VipUp> vip_up{*this, "vip_up"};
  ui::AreaPage<GiftPage> gift_page{*this, "gift_page"};
  ui::AreaPage<FreeGift> free_gift{*this, "free_gift"};
  ui::AreaPage<DailyGift> daily_gift{*this, "daily_gift"};
  ui::AreaPage<Reward> reward{*this, "reward"};
  ui::AreaPage<PaintPage> paint_page{*this, "paint_page"};
  ui::AreaPage<PaintPrompt> paint_prompt{*this, "paint_prompt"};
  ui::AreaPage<PendantShop> pendant_shop{*this, "pendant_shop"};
  ui::AreaPage<ItemShop> item_shop{*this, "item_shop"};
  ui::AreaPage<RoleShop> role_shop{*this, "role_shop"};
  ui::AreaPage<CarShop> car_shop{*this, "car_shop"};
  ui::AreaPage<LuckShop> luckshop{*this, "luckshop"};
  ui::AreaPage<LuckShopItem> luck_shop_item{*this, "luck_shop_item"};
  ui::AreaPage<ChampionReward> champion_reward{*this, "champion_reward"};
  ui::AreaPage<RacerTitle> racer_title{*this, "racer_title"};
  ui::AreaPage<RacerLevelUp> racer_level_up{*this, "racer_level_up"};
};

}  // namespace economy
