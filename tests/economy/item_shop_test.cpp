// The item shop on its own layout in the top bar, driven by taps: the race slots as
// purchases and the equip button fill them, and the refresh after a gift pack.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "economy/shop_pages.hpp"
#include "game.hpp"
#include "support/ui_fixture.hpp"
#include "ui/pages/shell_pages.hpp"

namespace {

class ItemShopTest : public testing_support::UiTest {
 protected:
  ItemShopTest() {
    bridge().SetShellChannel("android_zevo");
    game().pages.shop.shop.InitAttribute();
    game().playerdata.m_crystal = 1000;
    game().playerdata.m_gold = 5000;
  }
  void Open() {
    game().pages.shell.topbar.m_openpagename = "item_shop";
    game().pages.shell.topbar.Open();
  }
  void Buy(int item) {
    Tap("item_shop.btn_item_" + std::to_string(item));
    Tap("item_shop.btn_buy_is");
  }
  std::array<int, 3> Slots() { return game().Prop.m_equips; }
  std::string Text(const std::string& path) { return Node(path).text; }
};

TEST_F(ItemShopTest, PurchasesFillEmptySlotsFrontFirstAndLeaveFullSlotsAlone) {
  Open();
  struct Step {
    int item;
    std::array<int, 3> slots;
  };
  // A second kind goes in front; one already in a slot only counts; with three slots full
  // a purchase leaves them; the transform item never goes in.
  const Step steps[] = {{1, {1, 0, 0}}, {2, {2, 1, 0}}, {1, {2, 1, 0}}, {6, {2, 1, 0}},
                        {3, {3, 2, 1}}, {4, {3, 2, 1}}, {5, {3, 2, 1}}};
  for (const Step& s : steps) {
    SCOPED_TRACE("item " + std::to_string(s.item));
    Buy(s.item);
    EXPECT_EQ(Slots(), s.slots);
  }
  EXPECT_EQ(game().Prop.Count(1), 2);
  EXPECT_EQ(Text("item_shop.btn_num_1"), "2");
  EXPECT_EQ(Text("item_shop.equip_num_3"), "2");
  EXPECT_EQ(Text("item_shop.equip_num_4"), "1");
  // The equip button puts the shown item in front and drops the third slot's.
  Tap("item_shop.btn_item_5");
  Tap("item_shop.btn_equip_is");
  EXPECT_EQ(Slots(), (std::array<int, 3>{5, 3, 2}));
  EXPECT_EQ(Node("item_shop.equipped_1").symbol, "st_item_equipped_pic_7");
  EXPECT_EQ(Node("item_shop.equipped_3").symbol, "st_item_equipped_pic_4");
  EXPECT_EQ(Text("item_shop.equip_num_1"), "1");
}

TEST_F(ItemShopTest, EquippingRefusesAnItemNotOwnedAndTheTransformItem) {
  game().Prop.Count(6) = 3;
  Open();
  auto& shop = game().pages.shop.item_shop;
  EXPECT_EQ(shop.m_itemid, 6);
  EXPECT_EQ(shop.Event_Equip(platform::FromCode{}), 0);
  Tap("item_shop.btn_item_2");
  EXPECT_FALSE(Node("item_shop.btn_equip_is").IsInputEnabled());
  EXPECT_EQ(shop.Event_Equip(platform::FromCode{}), 0);
  EXPECT_EQ(Slots(), (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(Node("item_shop.equipped_1").symbol, "st_item_equipped_pic_5");
  EXPECT_EQ(Text("item_shop.equip_num_1"), "0");
  EXPECT_EQ(Text("item_shop.equip_num_4"), "3");
}

TEST_F(ItemShopTest, TheHandShowsOnTheFirstVisitOnlyAndIsSavedAtOnce) {
  Open();
  EXPECT_TRUE(Node("item_shop.item_tutorial_hand_1").IsVisible());
  EXPECT_EQ(game().playerdata.ItemShopTutorial(), 1);
  Buy(1);
  EXPECT_FALSE(Node("item_shop.item_tutorial_hand_1").IsVisible());
  game().pages.shell.topbar.ShowPage("main_page");
  game().pages.shell.topbar.ShowPage("item_shop");
  EXPECT_FALSE(Node("item_shop.item_tutorial_hand_1").IsVisible());
}

TEST_F(ItemShopTest, AGiftPackBoughtWhileTheShopIsOpenShowsItsItems) {
  Open();
  bridge().payment().ScriptPurchase(host::PaymentService::Answer::kOk, 0);
  game().pages.shop.shop.IAPBuy(8);  // gift pack 1: missiles, nitros, shields, transforms
  Frames(1);
  EXPECT_EQ(Text("item_shop.btn_num_1"), "5");
  EXPECT_EQ(Text("item_shop.btn_num_6"), "10");
  EXPECT_EQ(Node("item_shop.equipped_1").symbol, "st_item_equipped_pic_3");
  EXPECT_EQ(Text("item_shop.equip_num_1"), "5");
  EXPECT_EQ(Text("item_shop.equip_num_4"), "10");
  // Closed, the page is left alone.
  game().pages.shell.topbar.ShowPage("main_page");
  EXPECT_FALSE(game().pages.shop.item_shop.m_isopen);
}

}  // namespace
