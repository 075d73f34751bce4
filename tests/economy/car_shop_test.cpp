// The car shop in the top bar: browsing, buying, the stat panel and its upgrades, the
// bars, the gift button, the tutorial, Next and Back, and what the showcase is asked.
#include <gtest/gtest.h>

#include <sstream>

#include "economy/car_shop.hpp"
#include "economy/shop_pages.hpp"
#include "support/shop_fixture.hpp"

namespace {

class CarShop : public testing_support::ShopTest {
 protected:
  CarShop() {
    game().playerdata.CarShopTutorial() = 1;
    OpenTopbar();
  }
  economy::CarShop& car_shop() { return game().pages.shop.car_shop; }
  // The hub's garage (false) or career (true) button.
  void Open(bool next = false, bool net = false) {
    topbar().ShowPage("car_shop");
    car_shop().m_net = net;
    car_shop().SetNext(next);
  }
  void OpenOn(int car) {
    game().CAR_SHOP_ID = car;
    Open();
  }
  std::string Text(const std::string& path) { return Node("car_shop." + path).text; }
  std::string Symbol(const std::string& path) { return Node("car_shop." + path).symbol; }
  bool Shown(const std::string& path) { return Shows("car_shop." + path); }
  void Own(int car) { game().playerdata.m_cars[static_cast<std::size_t>(car - 1)] = 1; }
  int& Level(int car, int stat) {
    return game().PlayerCarData.Car(car)[static_cast<std::size_t>(stat)];
  }
  int Handle(int (economy::CarShop::*handler)(const platform::ControlEvent&)) {
    return (car_shop().*handler)(platform::ControlEvent("BN_CLICK", 0, 0));
  }
};

TEST_F(CarShop, BrowsingWrapsAroundBothEnds) {
  struct Case {
    int from;
    bool right;
    const char* shown;
  };
  const Case cases[] = {
      {14, true, "1/14"}, {1, false, "14/14"}, {3, true, "4/14"}, {3, false, "2/14"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    OpenOn(c.from);
    Tap(c.right ? "car_shop.btn_car_right" : "car_shop.btn_car_left");
    EXPECT_EQ(Text("car_id_num"), c.shown);
  }
  EXPECT_EQ(Symbol("car_name"), "car_name_2");
}

TEST_F(CarShop, PriceShowsInTheCarsCurrency) {
  OpenOn(2);
  EXPECT_EQ(Text("car_gold"), "5000");
  EXPECT_EQ(Symbol("car_price_icon"), "img_gold");
  Tap("car_shop.btn_car_right");
  OpenOn(9);
  EXPECT_EQ(Text("car_gold"), "300");
  EXPECT_EQ(Symbol("car_price_icon"), "img_cry");
}

TEST_F(CarShop, BuyingWithEachCurrencyAndWithTooLittle) {
  struct Case {
    int car;
    int gold, crystal;
    bool bought;
    int gold_after, crystal_after;
    const char* tab;  // the shop's panel when the payment fails
  };
  const Case cases[] = {
      {2, 6000, 0, true, 1000, 0, nullptr},
      {9, 0, 310, true, 0, 10, nullptr},
      {2, 4999, 500, false, 4999, 500, "shop.shop_page_gold"},
      {9, 99999, 299, false, 99999, 299, "shop.shop_page_cry"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.car);
    auto& pd = game().playerdata;
    pd.m_cars.assign(pd.m_cars.size(), 0);
    pd.m_cars[0] = 1;
    pd.m_gold = c.gold;
    pd.m_crystal = c.crystal;
    game().race_manager.SetPlayerChoice(1, 1);
    OpenOn(c.car);
    EXPECT_TRUE(Shown("buy_ui"));
    EXPECT_FALSE(Shown("btn_car_skin"));
    EXPECT_FALSE(Shown("btn_car_hp"));
    Mark();
    EXPECT_EQ(Handle(&economy::CarShop::Event_BuyCar), c.bought ? 1 : 0);
    EXPECT_EQ(pd.m_gold, c.gold_after);
    EXPECT_EQ(pd.m_crystal, c.crystal_after);
    EXPECT_EQ(pd.m_cars[static_cast<std::size_t>(c.car - 1)], c.bought ? 1 : 0);
    if (c.bought) {
      EXPECT_EQ(game().race_manager.PlayerCarId(), c.car);
      EXPECT_EQ(Calls("Save").size(), 1u);
      EXPECT_EQ(Calls("EventNoticeEx car_buy").size(), 1u);
      EXPECT_FALSE(Shown("buy_ui"));
      EXPECT_TRUE(Shown("btn_car_skin"));
      EXPECT_TRUE(Shown("btn_car_hp"));
      // An owned car is not sold again.
      EXPECT_EQ(Handle(&economy::CarShop::Event_BuyCar), 0);
    } else {
      EXPECT_EQ(game().race_manager.PlayerCarId(), 1);
      EXPECT_TRUE(Calls("Save").empty());
      EXPECT_TRUE(Shows(c.tab));
      // Back from the shop, the garage opens on the car the player tried to buy.
      game().CAR_SHOP_ID = 1;
      Handle(&economy::CarShop::Event_BuyCar);
      EXPECT_EQ(game().CAR_SHOP_ID, c.car);
      Open();
      EXPECT_EQ(car_shop().m_carid, c.car);
    }
  }
}

TEST_F(CarShop, HitPointsPanelNextValuesMarkerAndCap) {
  struct Case {
    int level;
    const char* icon;  // nullptr: at the maximum, no step offered
    const char* price;
    const char* next;
  };
  const Case cases[] = {
      {1, "img_gold", "150", "43"}, {2, "img_gold", "225", "46"}, {3, "img_gold", "338", "49"},
      {4, "img_gold", "507", "52"}, {5, "img_gold", "913", "55"}, {6, "img_cry", "14", "58"},
      {7, "img_cry", "20", "61"},   {8, "img_cry", "28", "64"},   {9, "img_cry", "40", "67"},
      {10, nullptr, "", ""},        {12, nullptr, "", ""},
  };
  game().playerdata.m_gold = 100000;
  game().playerdata.m_crystal = 15;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Level(1, 0) = c.level;
    OpenOn(1);
    EXPECT_EQ(Shown("btn_car_hp"), c.icon != nullptr);
    EXPECT_EQ(Shown("arrow_hp"), c.icon != nullptr);
    EXPECT_EQ(Shown("hp_next"), c.icon != nullptr);
    if (c.icon == nullptr) {
      // A stored level above the maximum shows as the maximum.
      EXPECT_EQ(Text("hp_now"), "67");
      EXPECT_EQ(car_shop().levels[0], 10);
      continue;
    }
    EXPECT_EQ(Node("car_shop.btn_car_hp").children[0]->symbol, c.icon);
    EXPECT_EQ(Node("car_shop.btn_car_hp").children[1]->text, c.price);
    EXPECT_EQ(Text("hp_next"), c.next);
    // The marker counts only the price's own currency: 15 crystals pay 14, not 20.
    const bool affordable = c.icon == std::string("img_gold") || c.level == 6;
    EXPECT_EQ(Shown("btn_car_hp.up_hp"), affordable);
  }
}

// Every step of car 1's four stats, level 1 to 9: "g" gold or "c" crystals, and the price.
TEST_F(CarShop, PriceRuleForEveryLevelOfCarOnesStats) {
  const std::pair<const char*, const char*> stats[] = {
      {"btn_car_hp", "g150 g225 g338 g507 g913 c14 c20 c28 c40"},
      {"btn_car_maxspeed", "g150 g225 c5 c7 c10 c14 c20 c28 c40"},
      {"btn_car_acc", "g150 g225 g338 g507 g913 c14 c20 c28 c40"},
      {"btn_car_ctrl", "g150 g225 g338 g507 g913 c14 c20 c28 c40"},
  };
  for (int level = 1; level <= 10; ++level) {
    for (int j = 0; j < 4; ++j)
      Level(1, j) = level;
    OpenOn(1);
    for (const auto& [button, prices] : stats) {
      SCOPED_TRACE(std::string(button) + " level " + std::to_string(level));
      if (level == 10) {
        EXPECT_FALSE(Shown(button));
        continue;
      }
      const host::UiNode& b = Node(std::string("car_shop.") + button);
      const std::string shown =
          (b.children[0]->symbol == "img_gold" ? "g" : "c") + b.children[1]->text;
      std::istringstream steps(prices);
      std::string step;
      for (int i = 0; i < level; ++i)
        steps >> step;
      EXPECT_EQ(shown, step);
    }
  }
}

TEST_F(CarShop, UpgradeChargesSavesReportsAndPlaysTheLevelUp) {
  auto& pd = game().playerdata;
  pd.m_gold = 1000;
  pd.m_crystal = 0;
  Level(1, 0) = 5;
  OpenOn(1);
  EXPECT_TRUE(Node("car_shop.car_lvup").animation.paused);
  Mark();
  EXPECT_EQ(Handle(&economy::CarShop::Event_Hp), 1);
  EXPECT_EQ(pd.m_gold, 87);
  EXPECT_EQ(Level(1, 0), 6);
  EXPECT_EQ(Calls("Save").size(), 1u);
  EXPECT_EQ(Calls("EventNoticeEx car_upgrade 1_hp_6").size(), 1u);
  EXPECT_FALSE(Node("car_shop.car_lvup").animation.paused);
  EXPECT_EQ(Node("car_shop.car_level_gif").children[0]->symbol, "shengji1");
  // The step to 7 costs 14 crystals although gold is there: the shop opens on crystals.
  Mark();
  EXPECT_EQ(Handle(&economy::CarShop::Event_Hp), 0);
  EXPECT_EQ(Level(1, 0), 6);
  EXPECT_EQ(pd.m_gold, 87);
  EXPECT_TRUE(Calls("Save").empty());
  EXPECT_TRUE(Shows("shop.shop_page_cry"));
  EXPECT_EQ(game().CAR_SHOP_ID, 1);
}

TEST_F(CarShop, UpgradesRefuseWhatTheirHiddenButtonStandsFor) {
  auto& pd = game().playerdata;
  pd.m_gold = 100000;
  pd.m_crystal = 1000;
  // A car not owned.
  OpenOn(3);
  EXPECT_EQ(Handle(&economy::CarShop::Event_Acc), 0);
  EXPECT_EQ(Level(3, 2), 1);
  // A stat at its maximum.
  Level(1, 3) = 10;
  OpenOn(1);
  EXPECT_EQ(Handle(&economy::CarShop::Event_Ctrl), 0);
  EXPECT_EQ(Level(1, 3), 10);
  EXPECT_EQ(pd.m_gold, 100000);
  EXPECT_EQ(pd.m_crystal, 1000);
}

TEST_F(CarShop, BarsEaseToTheShownValuesWithLargeAndSmallFrames) {
  Level(1, 0) = 10;  // 67 of 350
  const double end = 67.0 / 350.0;
  for (double dt : {1.0 / 60.0, 0.25, 5.0}) {
    SCOPED_TRACE(dt);
    OpenOn(1);
    EXPECT_EQ(car_shop().m_barrationow[0], 0);
    EXPECT_DOUBLE_EQ(car_shop().m_barratioend[0], end);
    host().Frame(dt);
    const double first = car_shop().m_barrationow[0];
    EXPECT_GT(first, 0);
    EXPECT_LE(first, end);
    for (int i = 0; i < 2000 && car_shop().m_barrationow[0] != end; ++i)
      host().Frame(dt);
    EXPECT_EQ(car_shop().m_barrationow[0], end);
    const host::UiAnimation& fill = Node("car_shop.hp_bar").animation;
    EXPECT_NEAR(fill.time / fill.duration, end, 1e-9);
  }
}

TEST_F(CarShop, GiftButtonOnlyForANotOwnedCarWithAPack) {
  OpenOn(5);  // gift_zhongji
  EXPECT_TRUE(Shown("btn_car_gift"));
  Forget();
  Tap("car_shop.btn_car_gift");
  EXPECT_FALSE(Recorded("ui open shop_gift_info").empty());
  OpenOn(2);  // no pack
  EXPECT_FALSE(Shown("btn_car_gift"));
  Own(5);
  OpenOn(5);
  EXPECT_FALSE(Shown("btn_car_gift"));
}

TEST_F(CarShop, TutorialStates) {
  struct Case {
    int gold;
    bool hand;       // step 1
    int flag_after;  // at the end of the activation
  };
  const Case cases[] = {{149, false, 1}, {150, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gold);
    game().playerdata.CarShopTutorial() = 0;
    game().playerdata.m_gold = c.gold;
    Open(true);
    EXPECT_EQ(Shown("car_tutorial_hand_5"), c.hand);
    EXPECT_EQ(game().playerdata.CarShopTutorial(), c.flag_after);
  }
  // Step 1: only the hp upgrade acts.
  platform::Control* overlay = ui().LoadedPage("next");
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(Node("car_shop.car_shop_root").GetTint(), platform::kTintGrey);
  EXPECT_EQ(Node("car_shop.btn_car_hp").GetTint(), platform::kTintNormal);
  EXPECT_EQ(overlay->GetTint(), platform::kTintGrey);
  EXPECT_EQ(Handle(&economy::CarShop::Event_Right), 0);
  EXPECT_EQ(Handle(&economy::CarShop::Event_Speed), 0);
  EXPECT_EQ(Handle(&economy::CarShop::Event_Next), 0);
  EXPECT_EQ(Handle(&economy::CarShop::Event_Back), 0);
  EXPECT_EQ(car_shop().EventKeyUp(27), 1);
  EXPECT_TRUE(ui().IsOpen("car_shop"));
  EXPECT_EQ(Handle(&economy::CarShop::Event_Hp), 1);
  // Step 2: the overlay hand; only Next acts.
  EXPECT_FALSE(Shown("car_tutorial_hand_5"));
  EXPECT_TRUE(Node("next.next_tutorial_hand_1").IsVisible());
  EXPECT_EQ(overlay->GetTint(), platform::kTintNormal);
  EXPECT_EQ(Handle(&economy::CarShop::Event_Hp), 0);
  EXPECT_EQ(Handle(&economy::CarShop::Event_Left), 0);
  EXPECT_EQ(Handle(&economy::CarShop::Event_Next), 1);
  EXPECT_EQ(game().playerdata.CarShopTutorial(), 1);
  EXPECT_FALSE(Node("next.next_tutorial_hand_1").IsVisible());
  EXPECT_EQ(topbar().m_object->GetTint(), platform::kTintNormal);
}

TEST_F(CarShop, NextAndBack) {
  Layout("map", R"({"children": [{"name": "map_root"}]})");
  Layout("map_net", R"({"children": [{"name": "map_net_root"}]})");
  // Next on a car not owned: the tip, no navigation.
  OpenOn(4);
  Open(true);
  EXPECT_TRUE(ui().IsOpen("next"));
  Mark();
  EXPECT_EQ(Handle(&economy::CarShop::Event_Next), 1);
  EXPECT_TRUE(ui().IsOpen("car_shop"));
  EXPECT_TRUE(Calls("Save").empty());
  // The overlay's back key acts as Back: an unowned car leaves the race car alone.
  Own(2);
  game().race_manager.SetPlayerChoice(2, 1);
  Open(true);
  ui().KeyUp(27);
  EXPECT_TRUE(ui().IsOpen("main_page"));
  EXPECT_FALSE(ui().IsOpen("next"));
  EXPECT_EQ(car_shop().m_carid, 2);
  EXPECT_EQ(game().race_manager.PlayerCarId(), 2);
  EXPECT_EQ(game().CAR_SHOP_ID, 4);
  // Next leads to the map after the career button, to the online list after the online one.
  for (bool net : {false, true}) {
    OpenOn(2);
    Open(true, net);
    Tap("next.btn_next");
    EXPECT_TRUE(ui().IsOpen(net ? "map_net" : "map"));
    EXPECT_EQ(game().CAR_SHOP_ID, 2);
  }
  // The garage button opens the page without the overlay.
  Open(false);
  EXPECT_FALSE(ui().IsOpen("next"));
}

TEST_F(CarShop, ShowcaseCallsInOrder) {
  game().playerdata.m_cars_skins[2] = 2;
  Own(3);
  game().CAR_SHOP_ID = 3;
  Mark();
  Open();
  EXPECT_EQ(Calls("showcase"),
            (std::vector<std::string>{
                "showcase Show true", "showcase SetMode obj/huojian/huojian_zs.zc 0.2 0",
                "showcase ActiveObject 0", "showcase SetMode obj/huojian/huojian_zs.zc 0.2 0",
                "showcase SetPainting 0 obj/huojian/huojian_2.jpg", "showcase MoveCamera"}));
  // A stored colour outside the five shows the car's own (colour 4 for car 3).
  game().playerdata.m_cars_skins[2] = 9;
  Tap("car_shop.btn_car_left");
  Tap("car_shop.btn_car_right");
  EXPECT_EQ(bridge().showcase().state().paintings.at(0), "obj/huojian/huojian_4.jpg");
  Mark();
  topbar().ShowPage("main_page");
  EXPECT_EQ(Calls("showcase MoveCamera").size(), 1u);
  EXPECT_FALSE(car_shop().m_isopen);
}

// Only a real opening moves the camera, reports, plays a voice line and asks for ads; the
// interstitial only on "ctrl_zvad" channels, for players who never paid, on a draw of at most
// 2 in 0..10.
TEST_F(CarShop, RealOpeningsAndTheHubsRefresh) {
  struct Case {
    const char* channel;
    int vipexp;
    double draw;  // the interstitial's draw
    bool refresh;
    bool banner, inter;
  };
  const Case cases[] = {
      {"ios_zevo", 0, 0.2, false, true, true},      {"ios_zevo", 0, 0.3, false, true, false},
      {"android_zevo", 0, 0.0, false, true, false}, {"ios_zevo", 5, 0.0, false, false, false},
      {"ios_zevo", 0, 0.0, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.channel) + " " + std::to_string(c.vipexp) +
                 (c.refresh ? " refresh" : ""));
    bridge().SetShellChannel(c.channel);
    game().playerdata.m_vipexp = c.vipexp;
    topbar().ShowPage("main_page");
    if (!c.refresh) bridge().QueueUniform(0.0);  // the voice line
    if (!c.refresh && c.banner && c.channel == std::string("ios_zevo"))
      bridge().QueueUniform(c.draw);
    Mark();
    if (c.refresh)
      car_shop().EventActive(platform::FromCode{});
    else
      Open();
    EXPECT_EQ(Calls("SystemRequest 21").size(), c.banner ? 1u : 0u);
    EXPECT_EQ(Calls("SystemRequest 20").size(), c.inter ? 1u : 0u);
    EXPECT_EQ(Calls("showcase MoveCamera").size(), c.refresh ? 0u : 1u);
    EXPECT_EQ(Calls("EventNotice ui_click_car").size(), c.refresh ? 0u : 1u);
    EXPECT_EQ(Calls("showcase SetMode").size(), 2u);
    EXPECT_TRUE(car_shop().m_isopen);
  }
}

// A pack bought from the gift button gives the car: the open page shows it owned.
TEST_F(CarShop, APackBoughtForTheShownCarRefreshesThePage) {
  OpenOn(5);
  Tap("car_shop.btn_car_gift");
  ASSERT_TRUE(ui().IsOpen("shop_gift_info"));
  shop().IAPBuy(13);  // gift pack 6, gift_zhongji
  game().OnPurchased(13);
  EXPECT_EQ(game().playerdata.m_cars[4], 1);
  EXPECT_FALSE(Shown("buy_ui"));
  EXPECT_FALSE(Shown("btn_car_gift"));
  EXPECT_TRUE(Shown("btn_car_hp"));
  // Another car's pack, once bought and not to be bought again, is not offered.
  game().playerdata.m_gift_data[5] = 1;
  game().playerdata.m_cars[4] = 0;
  ui().Close(ui().GetPage("shop_gift_info"));
  OpenOn(5);
  Forget();
  Tap("car_shop.btn_car_gift");
  EXPECT_TRUE(Recorded("ui open shop_gift_info").empty());
  EXPECT_FALSE(ui().IsOpen("shop_gift_info"));
}

}  // namespace
