/*
 * Checks the loaded economy tables through their lookups: shop packs, VIP levels, sign-in days,
 * gift codes and the rewards they grant. The tests read the shared tables of the game fixture,
 * going through a channel's rows first and then through a number or key. They pin down what
 * happens at the edges: numbers outside a table, channels without rows, rounding and time limits.
 * The last test passes records to GrantOf and shows how the content list and the grant rule
 * together decide what a player receives.
 */
#include <gtest/gtest.h>

#include "core/log.hpp"
#include "support/game_fixture.hpp"

namespace {

using data::GrantOf;
using data::GrantRule;
using data::RewardKind;
using Items = std::array<int, 6>;

// Resolve answers an unknown channel with the fallback rows, so a misspelt name here would test
// android_zevo unnoticed. The fallback test compares addresses, so this helper and Vip must return
// references and not copies.
const data::ShopRow& Shop(std::string_view channel) {
  return testing_support::Tables().exl_shop_info.Resolve(channel).rows;
}
const data::VipRow& Vip(std::string_view channel) {
  return testing_support::Tables().exl_vip_info.Resolve(channel).rows;
}

TEST(ShopTable, GivenIosRowAndPacks) {
  const auto& row = Shop("ios_zevo");
  EXPECT_EQ(row.crystal_num, (std::vector<int>{50, 100, 250, 1000, 2000}));
  EXPECT_EQ(row.gold_num, (std::array<int, 3>{1000, 5000, 50000}));
  EXPECT_EQ(row.gold_price, (std::array<int, 3>{10, 50, 30}));
  EXPECT_EQ(row.gold_price_type[2], data::PriceType::kMoney);
  EXPECT_EQ(row.life_num, (std::array<int, 3>{5, 10, 100}));
  EXPECT_EQ(row.life_price, (std::array<int, 3>{5, 10, 6}));
  EXPECT_EQ(row.ticket_price, (std::array<int, 2>{10, 10}));
  EXPECT_EQ(row.gift_key.front(), "gift_chaoji");
  EXPECT_EQ(row.gift_key.back(), "gift_jixian");
  // The index counts from 1, like the number Gift takes: gift_sarli is the eighth key and gives 8.
  EXPECT_EQ(row.GiftIndex("gift_sarli"), 8);
  EXPECT_EQ(row.GiftIndex("gift_none"), std::nullopt);

  const auto* chaoji = row.Gift(1);
  ASSERT_NE(chaoji, nullptr);
  EXPECT_EQ(chaoji->name, "gift_1_name");
  EXPECT_EQ(chaoji->price_text, "rmb_20");
  EXPECT_EQ(chaoji->big_pic, "gift_rm20");
  EXPECT_EQ(chaoji->window, "gift_items5");
  EXPECT_EQ(chaoji->item, (Items{5, 0, 5, 5, 0, 10}));
  EXPECT_EQ(chaoji->crystal, 300);
  EXPECT_TRUE(chaoji->rebuy);
  const auto* chuangguan = row.Gift(2);
  EXPECT_EQ(chuangguan->name, "gift_7_name");
  EXPECT_EQ(chuangguan->life, 5);
  EXPECT_EQ(chuangguan->window_name, "window_chuangguan");
  const auto* fuqi = row.Gift(3);
  EXPECT_EQ(fuqi->icon, "shop_libao_6");
  // The position in the list is the racer: a 1 in the fourth place means racer 4.
  EXPECT_EQ(fuqi->role, (std::vector<int>{0, 0, 0, 1, 0}));
  EXPECT_FALSE(fuqi->rebuy);
  EXPECT_EQ(fuqi->discount, "zhekou_3");
  EXPECT_FALSE(fuqi->currency_crystal);
  // Packs run from 1 to 12, and a number on either side gives null rather than the nearest pack.
  EXPECT_EQ(row.Gift(0), nullptr);
  EXPECT_EQ(row.Gift(13), nullptr);

  EXPECT_EQ(row.newbie_item.type, RewardKind::kGold);
  EXPECT_EQ(row.newbie_item.num, 100);
}

TEST(ShopTable, EveryChannelOffersTwelvePacksUnderTheSameKeys) {
  // ios_zevo is the reference for the key order but is not in the loop below. Its first pack costs
  // 20, and the point list checked in given_tables_test.cpp has no 20 for that channel.
  const auto& ios = Shop("ios_zevo");
  for (const char* channel : {"android_zevo", "android_xiaomi"}) {
    SCOPED_TRACE(channel);
    const auto& row = Shop(channel);
    EXPECT_EQ(row.gift_key, ios.gift_key);
    // A pack bought with money has the VIP points of its product.
    for (int g = 1; g <= data::ShopRow::kGiftCount; ++g) {
      // Pack g is product g + kFirstGiftProduct - 1, so pack 1 is kFirstGiftProduct itself. Packs
      // paid in crystals must earn 0 points.
      const auto* pack = row.Gift(g);
      if (!pack->currency_crystal)
        EXPECT_EQ(pack->price, Vip(channel).Exp(g + data::ShopRow::kFirstGiftProduct - 1)) << g;
      else
        EXPECT_EQ(Vip(channel).Exp(g + data::ShopRow::kFirstGiftProduct - 1), 0) << g;
    }
  }
  // Four crystal packs on android_zevo: product 5 is not sold there and earns no points.
  EXPECT_EQ(Shop("android_zevo").crystal_num.size(), 4u);
  // The fifth place stays in the list as 0, so the products after it keep their numbers.
  EXPECT_EQ(Vip("android_zevo").Exp(5), 0);
}

TEST(ShopTable, ChannelWithoutRowsFallsBackToTheFirstKnownChannelAndLogsOnce) {
  const auto& tables = testing_support::Tables();
  core::Log log;
  const auto& own = tables.exl_shop_info.For("ios_zevo", log);
  EXPECT_EQ(own.crystal_num.size(), 5u);
  EXPECT_TRUE(log.Lines().empty());

  // Resolve reports the fallback in a flag and takes no log; For is the variant that writes a
  // line.
  const auto resolved = tables.exl_vip_info.Resolve("wp8");
  EXPECT_TRUE(resolved.fell_back);
  EXPECT_EQ(&resolved.rows, &Vip("android_zevo"));
  EXPECT_EQ(tables.exl_shop_info.FallbackChannel(), "android_zevo");

  const auto& shop = tables.exl_shop_info.For("wp8", log);
  // The second request for the same channel must add no line, which the count of one below
  // confirms.
  tables.exl_shop_info.For("wp8", log);
  EXPECT_EQ(&shop, &Shop("android_zevo"));
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0], "exl_shop_info: no rows for channel wp8, using android_zevo");
  // "ios" is not taken as a prefix of ios_zevo. The once-only rule holds per table: two more
  // tables fall back, so the count goes from 1 to 3.
  tables.exl_sign_in_info.For("ios", log);
  tables.net_slot_gift_info.channels.For("ios", log);
  EXPECT_EQ(log.Lines().size(), 3u);
}

TEST(VipTable, GivenRowsAndLevelFromPoints) {
  EXPECT_EQ(Vip("ios_zevo").vip_price, (std::array<int, 5>{6, 32, 80, 150, 300}));
  EXPECT_EQ(Vip("android_xiaomi").Exp(5), 69);
  // Product 11 has an entry of 0, while 20 lies past the nineteen entries; both give 0.
  EXPECT_EQ(Vip("android_zevo").Exp(11), 0);
  EXPECT_EQ(Vip("android_zevo").Exp(20), 0);
  EXPECT_EQ(Vip("ios_zevo").Level(5).max_life, 80);
  EXPECT_EQ(Vip("android_zevo").Level(0).max_life, 10);
  const auto& v = Vip("android_zevo");
  EXPECT_EQ(v.Level(1).gold_add_percent, 50);
  EXPECT_EQ(v.Level(3).card, 5);
  EXPECT_EQ(v.Level(4).item_get, (Items{10, 10, 0, 0, 0, 10}));
  EXPECT_EQ(v.base_online_tickets, 1);
  EXPECT_EQ(v.base_festival_tickets, 1);
  EXPECT_EQ(v.Level(0).net_online, 0);
  EXPECT_EQ(v.Level(5).net_festival, 5);
  // Half of 151 is 75.5, and the extra gold is rounded down to 75.
  EXPECT_EQ(v.ExtraRaceGold(1, 151), 75);

  struct Case {
    const char* channel;
    int points;
    int level;
  };
  // A level is reached when the points equal its threshold: on android_zevo 5 gives level 0 and 6
  // gives level 1. 60 is the third threshold there but lies below 80 on ios_zevo, so it gives 3
  // and 2. Points beyond the last threshold stay at level 5.
  for (const Case& c :
       {Case{"android_zevo", 0, 0}, Case{"android_zevo", 5, 0}, Case{"android_zevo", 6, 1},
        Case{"android_zevo", 60, 3}, Case{"ios_zevo", 60, 2}, Case{"ios_zevo", 299, 4},
        Case{"ios_zevo", 300, 5}, Case{"ios_zevo", 100000, 5}})
    EXPECT_EQ(Vip(c.channel).VipLevel(c.points), c.level) << c.channel << " " << c.points;

  // The multiplier is one more than the level's daily_gift_add: 5 + 1 at level 5 and 0 + 1 at
  // level 1.
  EXPECT_EQ(v.SignInMultiplier(5), 6);
  EXPECT_EQ(v.SignInMultiplier(1), 1);
}

TEST(SignInTable, FifteenGivenDays) {
  const auto& rows = testing_support::Tables().exl_sign_in_info.Resolve("android_xiaomi").rows;
  EXPECT_EQ(rows.Day(1)->gold, 100);
  EXPECT_EQ(rows.Day(2)->items, (Items{5, 0, 0, 0, 0, 0}));
  EXPECT_EQ(rows.Day(4)->items, (Items{0, 0, 0, 0, 0, 3}));
  EXPECT_EQ(rows.Day(6)->crystal, 10);
  EXPECT_EQ(rows.Day(11)->items, (Items{0, 10, 0, 0, 0, 0}));
  EXPECT_EQ(rows.Day(15)->crystal, 50);
  // Days count from 1 to 15, and a day outside that range gives null.
  EXPECT_EQ(rows.Day(0), nullptr);
  EXPECT_EQ(rows.Day(16), nullptr);
}

TEST(GiftCodeTable, GivenCodesAndLookupsThatMiss) {
  const auto& codes = testing_support::Tables().gift_code;
  const auto* g1 = codes.Find("gift_1");
  ASSERT_NE(g1, nullptr);
  EXPECT_TRUE(g1->limit);
  EXPECT_EQ(g1->gold, 500);
  EXPECT_FALSE(codes.Find("gift_5")->limit);
  EXPECT_EQ(codes.Find("gift_9")->role, (std::vector<int>{0, 1, 1, 1, 1}));
  EXPECT_EQ(codes.Find("gift_19")->life, 100);
  EXPECT_EQ(codes.FindByValue(11)->car.size(), 10u);
  EXPECT_EQ(codes.FindByValue(11)->car[5], 1);
  // Zero, one past the last code, a fraction, a negative number and one far beyond int, where a
  // plain cast would be undefined behaviour. All must give null.
  for (double bad : {0.0, 21.0, 2.5, -3.0, 1e300})
    EXPECT_EQ(codes.FindByValue(bad), nullptr) << bad;
  // A key has one spelling; a leading zero is not read as gift_1.
  EXPECT_EQ(codes.Find("gift_01"), nullptr);
  EXPECT_EQ(codes.All().size(), 20u);

  // Seven days from the last redemption for a limited code; any time for the others.
  const double last = 1798273800.0;
  // 604800 seconds is 7 * 24 * 3600. One second less is refused, and the exact moment is accepted.
  EXPECT_FALSE(g1->CanRedeem(last, last + 604799));
  EXPECT_TRUE(g1->CanRedeem(last, last + 604800));
  EXPECT_TRUE(g1->CanRedeem(0, last));
  EXPECT_TRUE(codes.Find("gift_5")->CanRedeem(last, last));
}

TEST(RewardRecord, GrantsOnlyTheKindsItsContentListsAndTheRuleHonours) {
  const auto& tables = testing_support::Tables();
  // The newbie gift's nitro is not granted: "item" is not in its content.
  const auto newbie = GrantOf(Shop("ios_zevo").gift_newbie, GrantRule::kNewbie);
  EXPECT_EQ(newbie.gold, 100);
  EXPECT_EQ(newbie.items, (Items{}));
  EXPECT_EQ(newbie.kinds, (std::vector<RewardKind>{RewardKind::kGold}));

  const auto* menghuan = Shop("ios_zevo").Gift(7);
  const auto bought = GrantOf(*menghuan, GrantRule::kBought);
  EXPECT_EQ(bought.gold, 2000);
  EXPECT_EQ(bought.crystal, 300);
  EXPECT_EQ(bought.cars, (std::vector<int>{6}));
  EXPECT_EQ(bought.items, (Items{5, 0, 0, 0, 0, 5}));
  // Restoring a purchase gives the car and the items again but no gold or crystals; the check on
  // pack 2 below shows the same for its 5 lives.
  const auto restored = GrantOf(*menghuan, GrantRule::kRestored);
  EXPECT_EQ(restored.gold, 0);
  EXPECT_EQ(restored.crystal, 0);
  EXPECT_EQ(restored.cars, (std::vector<int>{6}));
  EXPECT_EQ(restored.items, bought.items);
  EXPECT_EQ(GrantOf(*Shop("ios_zevo").Gift(2), GrantRule::kRestored).life, 0);

  const auto code = GrantOf(*tables.gift_code.Find("gift_10"), GrantRule::kGiftCode);
  EXPECT_EQ(code.kinds,
            (std::vector<RewardKind>{RewardKind::kRole, RewardKind::kCar, RewardKind::kItem}));
  // A racer is granted as a pair of its id and its list value, a car as an id alone.
  EXPECT_EQ(code.roles, (std::vector<data::RoleGrant>{{5, 1}}));
  EXPECT_EQ(code.cars, (std::vector<int>{5}));

  // A level-up from 0 to 3 grants the items of levels 3, 2 and 1, items only.
  Items total{};
  // The item rows of levels 3, 2 and 1 add up place by place: 5 + 5 + 0 = 10 in the first two
  // places and 5 + 0 + 3 = 8 in the last.
  for (int level = 3; level >= 1; --level) {
    const auto grant = GrantOf(Vip("android_zevo").LevelUpRecord(level), GrantRule::kVipLevelUp);
    EXPECT_EQ(grant.kinds, (std::vector<RewardKind>{RewardKind::kItem}));
    for (std::size_t i = 0; i < total.size(); ++i)
      total[i] += grant.items[i];
  }
  EXPECT_EQ(total, (Items{10, 10, 0, 0, 0, 8}));
  EXPECT_EQ(GrantOf(Vip("android_zevo").LevelUpRecord(0), GrantRule::kVipLevelUp).items, Items{});
}

}  // namespace
