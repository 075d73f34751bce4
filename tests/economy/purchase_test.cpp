// Payments as the shell delivers them: requests entered in the ledger, answered by the
// scripted payment service between frames, with their grants, points and level-ups.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/shop_fixture.hpp"

namespace {

using Answer = host::PaymentService::Answer;

// On this channel VIP levels 1-5 need 6, 32, 60, 80 and 150 points.
class Purchases : public testing_support::ShopTest {
 protected:
  Purchases() : ShopTest("android_zevo") {}
  state::PlayerData& player() { return game().playerdata; }
  // The page asks, the shell answers between frames.
  void Buy(int product, Answer answer = Answer::kOk) {
    bridge().payment().ScriptPurchase(answer, 0);
    shop().IAPBuy(product);
    Frames(1);
  }
  void Restore(std::vector<int> products) {
    bridge().payment().ScriptRestore(std::move(products));
    shop().IAPBuy(0);
    Frames(2);
  }
  void Code(const std::string& key, double value) {
    bridge().payment().ScriptCode(key, value);
    shop().RequestGiftCode();
    Frames(1);
  }
};

TEST_F(Purchases, AJumpOverThreeLevelsGrantsEachLevelsItemsAndTheNewLevelsTicketsOnce) {
  player().m_vipexp = 40;
  const int net = player().m_netrace_count, fest = player().m_festrace_count;
  game().TiredData.m_tired = 12;
  Buy(3);  // 20 points: 60 in all
  EXPECT_EQ(player().m_vip, 3);
  // Levels 1, 2 and 3: three transforms, then missiles and bombs, then all three.
  EXPECT_EQ(game().Prop.m_items, (std::array<int, 6>{10, 10, 0, 0, 0, 8}));
  EXPECT_EQ(player().m_netrace_count, net + 3);
  EXPECT_EQ(player().m_festrace_count, fest + 3);
  EXPECT_EQ(topbar().m_maxtired, 35);
  EXPECT_EQ(game().TiredData.m_tired, 35);
  ASSERT_TRUE(ui().IsOpen("vip_up"));
  // The dialog shows the new level's items only.
  const std::pair<const char*, const char*> cells[] = {
      {"st_item_list_pic1", "x5"}, {"st_item_list_pic4", "x5"}, {"st_item_list_pic8", "x5"}};
  for (int k = 1; k <= 3; ++k) {
    const std::string cell = "vip_up.vip_up_item_" + std::to_string(k);
    EXPECT_TRUE(Shows(cell)) << cell;
    EXPECT_EQ(Node(cell).symbol, cells[k - 1].first) << cell;
    EXPECT_EQ(Node(cell + ".vip_up_num_" + std::to_string(k)).text, cells[k - 1].second);
  }
  EXPECT_FALSE(Shows("vip_up.vip_up_item_4"));
  // Energy above the new cap is kept.
  game().TiredData.m_tired = 90;
  Buy(4);  // 30 points: 90, VIP 4
  EXPECT_EQ(player().m_vip, 4);
  EXPECT_EQ(game().TiredData.m_tired, 90);
  // The back key closes the dialog.
  ui().KeyUp(27);
  EXPECT_FALSE(ui().IsOpen("vip_up"));
}

TEST_F(Purchases, EveryProductGrantsItsGoodsAndSendsItsAnalytics) {
  game().race_manager.m_main_level = 1;
  game().race_manager.m_secondary_level = 4;
  // Above every VIP cap, so that level-ups fill nothing.
  game().TiredData.m_tired = 1000;
  struct Case {
    int product;
    int crystal, gold, energy;
    const char* event;  // nothing when no goods were granted
  };
  const Case cases[] = {
      {1, 50, 0, 0, "iap_buy"},  {2, 110, 0, 0, "iap_buy"},    {3, 240, 0, 0, "iap_buy"},
      {4, 380, 0, 0, "iap_buy"}, {5, 0, 0, 0, nullptr},        {6, 0, 40000, 0, "iap_buy"},
      {7, 0, 0, 100, "iap_buy"}, {8, 300, 0, 0, "gift_buy"},   {9, 0, 0, 5, "gift_buy"},
      {10, 0, 0, 0, "gift_buy"}, {11, 0, 1000, 0, "gift_buy"}, {12, 0, 0, 0, "gift_buy"},
      {13, 0, 0, 0, "gift_buy"}, {14, 0, 0, 0, "gift_buy"},    {15, 0, 0, 0, "gift_buy"},
      {16, 0, 0, 0, "gift_buy"}, {17, 0, 0, 0, "gift_buy"},    {18, 0, 0, 0, "gift_buy"},
      {19, 0, 0, 0, "gift_buy"},
  };
  for (const Case& c : cases) {
    const int crystal = player().m_crystal, gold = player().m_gold;
    const int energy = game().TiredData.m_tired, points = player().m_vipexp;
    Forget();
    Buy(c.product);
    const auto events = Recorded("EventNoticeEx");
    SCOPED_TRACE("product " + std::to_string(c.product));
    if (c.product < 8) {
      EXPECT_EQ(player().m_crystal - crystal, c.crystal);
      EXPECT_EQ(player().m_gold - gold, c.gold);
      EXPECT_EQ(game().TiredData.m_tired - energy, c.energy);
    } else {
      EXPECT_EQ(player().m_gift_data[static_cast<std::size_t>(c.product - 8)], 1);
    }
    EXPECT_EQ(player().m_vipexp - points, game().VipRow().Exp(c.product));
    if (c.event == nullptr) {
      EXPECT_TRUE(events.empty());
    } else {
      ASSERT_EQ(events.size(), 1u);
      EXPECT_EQ(events[0], std::string("EventNoticeEx ") + c.event + " " +
                               std::to_string(c.product) + "_level_1_4");
    }
    if (ui().IsOpen("vip_up")) ui().Close(*ui().LoadedPage("vip_up"));
  }
}

TEST_F(Purchases, TheLedgerHonoursOnlyWhatWasAskedForAndEachRequestOnce) {
  // Unsolicited: nothing at all.
  Forget();
  game().OnPurchased(3);
  game().OnRestored(9);
  game().OnGiftCode("gold", 100);
  Frames(1);
  EXPECT_EQ(player().m_crystal, 0);
  EXPECT_EQ(player().m_vipexp, 0);
  EXPECT_EQ(player().m_gift_data[1], 0);
  EXPECT_EQ(player().m_gold, 150);
  EXPECT_TRUE(Recorded("Save").empty());
  EXPECT_TRUE(game().log.Contains("that no request asked for"));
  // Replayed: a request completed twice grants once.
  Buy(1, Answer::kTwice);
  EXPECT_EQ(player().m_crystal, 50);
  EXPECT_EQ(player().m_vipexp, 5);
  // Two requests, two grants, even when both complete in one pump.
  bridge().payment().ScriptPurchase(Answer::kOk, 0);
  bridge().payment().ScriptPurchase(Answer::kOk, 0);
  shop().IAPBuy(1);
  shop().IAPBuy(1);
  Frames(1);
  EXPECT_EQ(player().m_crystal, 150);
  // A failed, cancelled or unanswered payment grants nothing; a late one when it comes.
  Buy(2, Answer::kFail);
  Buy(2, Answer::kCancel);
  EXPECT_EQ(player().m_crystal, 150);
  bridge().payment().ScriptPurchase(Answer::kOk, 2);
  shop().IAPBuy(4);
  Frames(30);
  EXPECT_EQ(player().m_crystal, 150);
  Frames(31);
  EXPECT_EQ(player().m_crystal, 530);
  // Out of range: logged and ignored.
  shop().IAPBuy(20);
  game().OnPurchased(-1);
  EXPECT_TRUE(game().log.Contains("purchase of unknown product -1 ignored"));
  EXPECT_FALSE(bridge().record().Contains("IAPBuy 20"));
}

TEST_F(Purchases, ARestoreGivesPacksBackOnceAndItsPointsOnlyOnANewDevice) {
  Forget();
  Restore({9, 3, 9, 16, 10});
  // Pack 2 (items and energy) gives its items back, not its energy; pack 3 its racer.
  EXPECT_EQ(player().m_gift_data[1], 1);
  EXPECT_EQ(player().m_gift_data[2], 1);
  EXPECT_EQ(player().m_gift_data[8], 0);
  EXPECT_EQ(game().Prop.Count(2), 5 + 0);
  EXPECT_EQ(player().m_roles[3], 1);
  // Points of every product it lists, once each, also of those it grants nothing for
  // (crystal pack 3, pack 9); no dialog, one save.
  EXPECT_EQ(player().m_vipexp, 8 + 20 + 29 + 12);
  EXPECT_FALSE(ui().IsOpen("vip_up"));
  EXPECT_EQ(Recorded("Save").size(), 1u);
  EXPECT_EQ(player().m_crystal, 0);
  // Restoring again on this save adds no points, nor after a restart from it.
  Restore({9, 10, 3, 16});
  EXPECT_EQ(player().m_vipexp, 69);
  fixture.Restart();
  bridge().Load();
  Restore({9, 3, 16});
  EXPECT_EQ(player().m_vipexp, 69);
  // Nor for a product this save bought: its points came with the purchase.
  Buy(4);
  Buy(12);
  EXPECT_EQ(player().m_vipexp, 69 + 30 + 28);
  Restore({4, 12});
  EXPECT_EQ(player().m_vipexp, 69 + 30 + 28);
}

TEST_F(Purchases, AnOpenPurchaseSurvivesARestartAndGrantsOnce) {
  bridge().payment().ScriptPurchase(Answer::kNever, 0);
  shop().IAPBuy(6);
  Frames(1);
  fixture.Restart();
  bridge().Load();
  EXPECT_EQ(game().payments.OpenPurchases(), (std::vector<int>{6}));
  // The shell completes the payment in the new process, and replays it.
  game().OnPurchased(6);
  game().OnPurchased(6);
  EXPECT_EQ(game().playerdata.m_gold, 150 + 40000);
  fixture.Restart();
  bridge().Load();
  EXPECT_TRUE(game().payments.OpenPurchases().empty());
  EXPECT_EQ(game().playerdata.m_gold, 150 + 40000);
}

TEST_F(Purchases, GiftCodesPayWholeAmountsAndKnownGiftsWithinTheirWeek) {
  struct Case {
    const char* key;
    double value;
    int crystal, gold;
  };
  const double nan = std::nan("");
  const Case cases[] = {
      {"gold", 1, 0, 1},   {"crystal", 25, 25, 0}, {"gold", 0, 0, 0},
      {"gold", -5, 0, 0},  {"crystal", 1.5, 0, 0}, {"gold", 2147483648.0, 0, 0},
      {"gold", nan, 0, 0}, {"diamond", 5, 0, 0},   {"gift", 21, 0, 0},
      {"gift", 0, 0, 0},   {"gift", 2.5, 0, 0},    {"gift", 1, 0, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.value));
    const int crystal = player().m_crystal, gold = player().m_gold;
    Forget();
    Code(c.key, c.value);
    const bool granted = c.crystal != 0 || c.gold != 0;
    EXPECT_EQ(player().m_crystal - crystal, c.crystal);
    EXPECT_EQ(player().m_gold - gold, c.gold);
    EXPECT_EQ(Recorded("SystemRequest 101").size(), granted ? 1u : 0u);
  }
  // Only gift keys get a redemption time.
  EXPECT_EQ(player().m_giftcodetime.count("gold_1"), 0u);
  // The clock second, without the frame's fraction.
  ASSERT_NE(fixture.clock().Now(), std::floor(fixture.clock().Now()));
  EXPECT_EQ(player().m_giftcodetime["gift_1"], std::floor(fixture.clock().Now()));
  // A limited code again within seven days: nothing, no answer.
  fixture.clock().Advance(604799);
  Forget();
  const int gold = player().m_gold;
  Code("gift", 1);
  EXPECT_EQ(player().m_gold, gold);
  EXPECT_TRUE(Recorded("SystemRequest 101").empty());
  fixture.clock().Advance(1);
  Code("gift", 1);
  EXPECT_EQ(player().m_gold, gold + 500);
  // A code without a limit pays every time.
  const int crystal = player().m_crystal;
  Code("gift", 5);
  Code("gift", 5);
  EXPECT_GT(player().m_crystal + player().m_gold, crystal + gold + 500);
  EXPECT_EQ(Recorded("SystemRequest 101").size(), 3u);
}

// One code request takes one code answer: the same answer again, or a later one, is not
// paid; two requests take two.
TEST_F(Purchases, OneGiftCodeRequestHonoursOneCodeAnswer) {
  struct Case {
    int requests;
    int answers;
    int paid;  // gold
  };
  for (const Case& c : {Case{1, 1, 100}, Case{1, 3, 100}, Case{2, 3, 200}, Case{0, 1, 0}}) {
    SCOPED_TRACE(std::to_string(c.requests) + " requests, " + std::to_string(c.answers));
    const int gold = player().m_gold;
    Forget();
    for (int k = 0; k < c.requests; ++k)
      shop().RequestGiftCode();
    for (int k = 0; k < c.answers; ++k) {
      game().OnGiftCode("gold", 100);
      Frames(1);
    }
    EXPECT_EQ(player().m_gold - gold, c.paid);
    EXPECT_EQ(Recorded("SystemRequest 101").size(), static_cast<std::size_t>(c.paid / 100));
    // Nothing is left open for a late answer.
    game().OnGiftCode("gold", 100);
    EXPECT_EQ(player().m_gold - gold, c.paid);
  }
}

// A stored VIP level above what its points give is kept through later purchases; only
// points past the next threshold raise it, with the level-up dialog.
TEST_F(Purchases, AStoredVipLevelAboveItsPointsNeverGoesDown) {
  struct Case {
    int vip, points;  // stored; a purchase of product 3 adds 20 points
    int after;
    bool level_up;
  };
  for (const Case& c :
       {Case{3, 10, 3, false}, Case{3, 45, 3, false}, Case{3, 70, 4, true}, Case{5, 0, 5, false}}) {
    SCOPED_TRACE(std::to_string(c.vip) + " with " + std::to_string(c.points));
    platform::SaveTable t;
    t.SetNumber("vip", c.vip);
    t.SetNumber("vipexp", c.points);
    game().Load(t);
    ASSERT_EQ(player().m_vip, c.vip);
    const auto items = game().Prop.m_items;
    Buy(3);
    EXPECT_EQ(player().m_vipexp, c.points + 20);
    EXPECT_EQ(player().m_vip, c.after);
    EXPECT_EQ(ui().IsOpen("vip_up"), c.level_up);
    EXPECT_EQ(game().Prop.m_items != items, c.level_up);  // the VIP gift of a level gained
    if (ui().IsOpen("vip_up")) ui().Close(*ui().LoadedPage("vip_up"));
  }
}

TEST_F(Purchases, TheVipTabShowsEachLevelAndThePlayersWayToTheNext) {
  struct Case {
    int vip, points;
    int shown;
    const char* need;  // nothing at the top level
  };
  const Case cases[] = {{0, 0, 1, "6"},   {1, 10, 1, "22"},  {2, 40, 2, "20"},
                        {3, 60, 3, "20"}, {4, 100, 4, "50"}, {5, 150, 5, nullptr}};
  OpenTopbar("shop");
  for (const Case& c : cases) {
    SCOPED_TRACE("VIP " + std::to_string(c.vip));
    player().m_vip = c.vip;
    player().m_vipexp = c.points;
    Tap("shop.tag_shop_cry");
    Tap("shop.tag_shop_vip");
    EXPECT_EQ(shop().m_vipid, c.shown);
    EXPECT_EQ(Node("shop.vip_title").symbol, "vip_tequan_" + std::to_string(c.shown));
    EXPECT_EQ(Node("shop.vip_now").text, "VIP" + std::to_string(c.vip));
    EXPECT_EQ(Shows("shop.btn_vip_l"), c.shown > 1);
    EXPECT_EQ(Shows("shop.btn_vip_r"), c.shown < 5);
    EXPECT_EQ(Shows("shop.vip_next_info"), c.need != nullptr);
    if (c.need != nullptr) {
      EXPECT_EQ(Node("shop.need_money").text, c.need);
      EXPECT_EQ(Node("shop.vip_next").text, "VIP" + std::to_string(c.vip + 1));
    }
  }
  // The arrows step within 1..5 and fill the level's benefits.
  player().m_vip = 0;
  Tap("shop.tag_shop_cry");
  Tap("shop.tag_shop_vip");
  Tap("shop.btn_vip_r");
  Tap("shop.btn_vip_r");
  EXPECT_EQ(shop().m_vipid, 3);
  EXPECT_EQ(Node("shop.vip_gold_shop").text, "200%");
  EXPECT_EQ(Node("shop.vip_life_shop").text, "35");
  EXPECT_EQ(Node("shop.net_count_1").text, "+3");
  EXPECT_TRUE(Shows("shop.item_vip_shop_3"));
  EXPECT_FALSE(Shows("shop.item_vip_shop_4"));
  Tap("shop.btn_vip_l");
  Tap("shop.btn_vip_l");
  EXPECT_EQ(shop().m_vipid, 1);
  EXPECT_FALSE(Shows("shop.btn_vip_l"));
}

}  // namespace
