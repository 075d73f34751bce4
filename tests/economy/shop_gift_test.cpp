// Granting reward records: gift packs by index, and the records other pages pass.
#include <gtest/gtest.h>

#include "support/shop_fixture.hpp"

namespace {

using Gifts = testing_support::ShopTest;

data::RewardRecord Items(std::array<int, 6> items) {
  data::RewardRecord r;
  r.content = {data::RewardKind::kItem};
  r.item = items;
  return r;
}

TEST_F(Gifts, ItemsFillFreeSlotsButTheTransformNeverTakesOne) {
  state::ItemInventory& prop = game().Prop;
  const auto transforms = Items({0, 0, 0, 0, 0, 10});
  shop().GetGift(0, &transforms);
  EXPECT_EQ(prop.Count(6), 10);
  EXPECT_EQ(prop.m_equips, (std::array<int, 3>{0, 0, 0}));
  const auto missiles = Items({5, 0, 0, 0, 0, 0});
  shop().GetGift(0, &missiles);
  EXPECT_EQ(prop.Count(1), 5);
  EXPECT_EQ(prop.m_equips, (std::array<int, 3>{1, 0, 0}));
  // Pack 1 of the row: missiles, nitro, shields and transforms; two slots are left.
  shop().GetGift(1);
  EXPECT_EQ(prop.m_items, (std::array<int, 6>{10, 0, 5, 5, 0, 20}));
  EXPECT_EQ(prop.m_equips, (std::array<int, 3>{4, 3, 1}));
  EXPECT_EQ(game().playerdata.m_crystal, 300);
  // A count held at the top of its range.
  prop.Count(2) = std::numeric_limits<int>::max() - 1;
  const auto bombs = Items({0, 5, 0, 0, 0, 0});
  shop().GetGift(0, &bombs);
  EXPECT_EQ(prop.Count(2), std::numeric_limits<int>::max());
  EXPECT_TRUE(game().log.Contains("item 2 held at the end of its range"));
}

TEST_F(Gifts, OwnedCarsAndRacersAreLeftAlone) {
  auto& pd = game().playerdata;
  pd.m_roles[3] = 3;  // racer 4 at level 3
  shop().GetGift(3);  // racer 4 and items
  EXPECT_EQ(pd.m_roles[3], 3);
  EXPECT_EQ(game().Prop.Count(1), 5);
  shop().GetGift(6);  // racer 5, car 5 and items
  EXPECT_EQ(pd.m_roles[4], 1);
  EXPECT_EQ(pd.m_cars[4], 1);
  pd.m_cars[5] = 1;
  const int gold = pd.m_gold;
  shop().GetGift(7);  // car 6 (owned), items, crystals and gold
  EXPECT_EQ(pd.m_cars[5], 1);
  EXPECT_EQ(pd.m_gold, gold + 2000);
  // Each granted pack is marked bought.
  EXPECT_EQ(pd.m_gift_data[2], 1);
  EXPECT_EQ(pd.m_gift_data[5], 1);
  EXPECT_EQ(pd.m_gift_data[6], 1);
}

TEST_F(Gifts, ARestoredPackGivesNoGoldCrystalsOrEnergy) {
  auto& pd = game().playerdata;
  const int gold = pd.m_gold, crystal = pd.m_crystal, energy = game().TiredData.m_tired;
  shop().m_restored = true;
  shop().GetGift(7);  // car 6, items, crystals and gold
  shop().GetGift(2);  // items and energy
  shop().m_restored = false;
  EXPECT_EQ(pd.m_cars[5], 1);
  EXPECT_EQ(game().Prop.Count(1), 10);
  EXPECT_EQ(pd.m_gold, gold);
  EXPECT_EQ(pd.m_crystal, crystal);
  EXPECT_EQ(game().TiredData.m_tired, energy);
  shop().GetGift(2);
  EXPECT_EQ(game().TiredData.m_tired, energy + 5);
}

TEST_F(Gifts, AGiftIndexOutsideTheRowGrantsNothingAndOnlyPacksAreMarked) {
  auto& pd = game().playerdata;
  const auto before = pd.m_gift_data;
  const int gold = pd.m_gold;
  for (int index : {0, 13, -1, 1000})
    shop().GetGift(index);
  EXPECT_EQ(pd.m_gift_data, before);
  EXPECT_EQ(pd.m_gold, gold);
  EXPECT_TRUE(game().log.Contains("no gift pack 13 to grant"));
  // A record of its own, as gift codes pass, marks no pack.
  data::RewardRecord code;
  code.content = {data::RewardKind::kGold};
  code.gold = 500;
  shop().GetGift(0, &code);
  EXPECT_EQ(pd.m_gold, gold + 500);
  EXPECT_EQ(pd.m_gift_data, before);
  // Ids past the player's lists grant nothing for that entry; the rest still comes.
  data::RewardRecord wide;
  wide.content = {data::RewardKind::kCar, data::RewardKind::kRole};
  wide.car.assign(20, 0);
  wide.car[2] = wide.car[19] = 1;
  wide.role = {0, 2, 0, 0, 0, 0, 1};
  shop().GetGift(0, &wide);
  EXPECT_EQ(pd.m_cars[2], 1);
  EXPECT_EQ(pd.m_roles[1], 2);
  EXPECT_EQ(pd.m_cars.size(), 14u);
  EXPECT_TRUE(game().log.Contains("no car 20 to grant"));
  EXPECT_TRUE(game().log.Contains("no racer 7 to grant"));
}

TEST_F(Gifts, AGrantWhileTheShopShowsRefreshesItOnTheGiftTabAndClosesTheDetailDialog) {
  shop().OpenShop(1);
  ui().OpenDialog("shop_gift_info");
  Forget();
  ASSERT_TRUE(Shows("shop.gift_cell[2]"));
  shop().GetGift(3);  // once only
  EXPECT_EQ(ShownTab(), 3);
  EXPECT_FALSE(Shows("shop.gift_cell[2]"));
  EXPECT_TRUE(Shows("shop.gift_cell[0]"));
  EXPECT_FALSE(ui().IsOpen("shop_gift_info"));
  EXPECT_EQ(Recorded("SystemRequest"), std::vector<std::string>{"SystemRequest 200"});
  EXPECT_TRUE(shop().m_isopen);
}

}  // namespace
