// Every value of the economy, prize, symbol, task, achievement and title tables as the game
// was designed, row by row.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "support/game_fixture.hpp"

namespace {

using testing_support::Tables;
using Items = std::array<int, 6>;
using data::RewardKind;
using Kinds = std::vector<RewardKind>;

// These short names are the reward kinds only. The wheel and the prize sequences have enums of
// their own, DialKind and PrizeKind, which also contain a kGold and do not compare with these.
constexpr RewardKind kGold = RewardKind::kGold;
constexpr RewardKind kCrystal = RewardKind::kCrystal;
constexpr RewardKind kItem = RewardKind::kItem;
constexpr RewardKind kRole = RewardKind::kRole;
constexpr RewardKind kCar = RewardKind::kCar;
constexpr RewardKind kLife = RewardKind::kLife;

// The three channels that have rows of their own. Tests that walk this list mostly check fell_back
// too, since a lost channel would otherwise be answered with another one's rows.
const char* const kChannels[] = {"android_zevo", "ios_zevo", "android_xiaomi"};

// The ids whose entry is non-zero, from 1.
std::vector<int> IdsOf(const std::vector<int>& list) {
  // {0, 0, 0, 1, 0} becomes {4}, and an empty list stays empty. The values themselves are dropped,
  // so a test that cares about them has to look at the list again.
  std::vector<int> ids;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i] != 0) ids.push_back(static_cast<int>(i + 1));
  return ids;
}

// Compares each code field by field with a hand-written row. Row n of the table stands for gift_n,
// so the order of the rows matters.
TEST(GivenGiftCodes, EveryCode) {
  struct Given {
    // Compared as a vector, so the order of the kinds counts as well: gift_1 lists gold before
    // items, and gift_16 has the same order.
    Kinds content;
    // Racers and cars are written as ids from 1 and compared through IdsOf, while items are
    // written out in full with all six places.
    std::vector<int> roles;
    std::vector<int> cars;
    Items item;
    int crystal, gold, life;
    bool limit;
  };
  // The size is fixed at 20. A row left out at the end would be filled with empty values and then
  // differ from the real code, so it could not go unnoticed.
  const Given given[20] = {
      {{kGold, kItem}, {}, {}, {2, 0, 2, 0, 0, 0}, 0, 500, 0, true},
      {{kItem, kCrystal}, {}, {}, {2, 2, 2, 0, 0, 2}, 20, 0, 0, true},
      {{kCrystal, kItem, kGold}, {}, {}, {2, 2, 2, 1, 0, 1}, 30, 1000, 0, true},
      {{kItem, kGold}, {}, {}, {1, 0, 1, 1, 0, 1}, 0, 1000, 0, true},
      {{kItem, kCrystal}, {}, {}, {5, 0, 5, 5, 0, 10}, 300, 0, 0, false},
      {{kItem, kLife}, {}, {}, {5, 5, 5, 5, 0, 5}, 0, 0, 5, false},
      {{kRole, kItem}, {4}, {}, {5, 0, 5, 5, 0, 0}, 0, 0, 0, false},
      {{kItem, kGold}, {}, {}, {5, 0, 5, 5, 0, 0}, 0, 1000, 0, false},
      {{kRole}, {2, 3, 4, 5}, {}, {}, 0, 0, 0, false},
      {{kRole, kCar, kItem}, {5}, {5}, {10, 0, 0, 0, 0, 10}, 0, 0, 0, false},
      {{kCar, kItem, kCrystal, kGold}, {}, {6}, {5, 0, 0, 0, 0, 5}, 300, 2000, 0, false},
      {{kItem, kCrystal}, {}, {}, {1, 1, 1, 1, 0, 1}, 10, 0, 0, true},
      {{kItem, kCrystal}, {}, {}, {5, 5, 5, 5, 0, 10}, 300, 0, 0, false},
      {{kItem, kLife}, {}, {}, {5, 5, 5, 5, 0, 5}, 0, 0, 5, false},
      {{kItem, kRole}, {4}, {}, {5, 0, 5, 5, 0, 0}, 0, 0, 0, false},
      {{kGold, kItem}, {}, {}, {5, 0, 5, 5, 0, 0}, 0, 1000, 0, false},
      {{kRole}, {2, 3, 4, 5}, {}, {}, 0, 0, 0, false},
      {{kCar, kItem, kRole}, {5}, {5}, {10, 0, 0, 0, 0, 10}, 0, 0, 0, false},
      {{kLife}, {}, {}, {}, 0, 0, 100, false},
      {{kCar, kItem, kCrystal, kGold}, {}, {6}, {5, 0, 0, 0, 0, 5}, 300, 2000, 0, false},
  };
  for (int n = 1; n <= 20; ++n) {
    SCOPED_TRACE("gift_" + std::to_string(n));
    const Given& g = given[n - 1];
    const data::GiftCode* code = Tables().gift_code.Find("gift_" + std::to_string(n));
    // ASSERT ends the test here, because the lines below read through the pointer.
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->content, g.content);
    EXPECT_EQ(IdsOf(code->role), g.roles);
    EXPECT_EQ(IdsOf(code->car), g.cars);
    // IdsOf counts any non-zero value as granted, so the values have to be checked separately:
    // these codes hold nothing but 0 and 1.
    for (int level : code->role)
      EXPECT_TRUE(level == 0 || level == 1);
    // Car lists hold ten entries.
    if (!code->car.empty()) {
      // The game has fourteen cars, so code that walks such a list has to go by its own length and
      // not by the number of cars.
      EXPECT_EQ(code->car.size(), 10u);
    }
    EXPECT_EQ(code->item, g.item);
    EXPECT_EQ(code->crystal, g.crystal);
    EXPECT_EQ(code->gold, g.gold);
    EXPECT_EQ(code->life, g.life);
    EXPECT_EQ(code->limit, g.limit);
  }
}

TEST(GivenSignIn, FifteenDaysOnEveryChannel) {
  // Gold, crystals and items of one day. In the given rows exactly one of the three is set.
  struct Day {
    int gold, crystal;
    Items items;
  };
  // Day d is at index d - 1. An empty {} for the items means six zeros.
  const Day days[15] = {
      {100, 0, {}},
      {0, 0, {5, 0, 0, 0, 0, 0}},
      {200, 0, {}},
      {0, 0, {0, 0, 0, 0, 0, 3}},
      {0, 0, {0, 5, 0, 0, 0, 0}},
      {0, 10, {}},
      {0, 0, {0, 0, 0, 0, 0, 5}},
      {500, 0, {}},
      {0, 15, {}},
      {0, 0, {5, 0, 0, 0, 0, 0}},
      {0, 0, {0, 10, 0, 0, 0, 0}},
      {1000, 0, {}},
      {0, 0, {10, 0, 0, 0, 0, 0}},
      {0, 20, {}},
      {0, 50, {}},
  };
  // The same fifteen days are expected from each channel; the table above is not repeated per
  // channel.
  for (const char* channel : kChannels) {
    const auto resolved = Tables().exl_sign_in_info.Resolve(channel);
    // All channels hold equal rows, so comparing values could not tell a channel's own rows from
    // the fallback. This flag is the one check that does.
    EXPECT_FALSE(resolved.fell_back) << channel;
    for (int d = 1; d <= 15; ++d) {
      SCOPED_TRACE(std::string(channel) + " day " + std::to_string(d));
      const data::SignInRow* row = resolved.rows.Day(d);
      ASSERT_NE(row, nullptr);
      EXPECT_EQ(row->gold, days[d - 1].gold);
      EXPECT_EQ(row->crystal, days[d - 1].crystal);
      EXPECT_EQ(row->items, days[d - 1].items);
    }
  }
}

TEST(GivenVip, SharedAndPerChannelLists) {
  // The lists that differ between channels. What the channels share is kept below, outside this
  // struct.
  struct PerChannel {
    const char* channel;
    // Points per product, with product p at index p - 1. A 0 means that buying the product earns
    // no VIP points.
    std::vector<int> exp;
    // The point thresholds of levels 1 to 5, so level v is at index v - 1. There is no entry for
    // level 0, which needs no points.
    std::array<int, 5> price;
    // Unlike price, this list starts at level 0, so level v is at index v.
    std::array<int, 6> max_life;
  };
  const PerChannel rows[] = {
      {"android_zevo",
       {5, 10, 20, 30, 0, 20, 8, 20, 8, 12, 0, 28, 20, 28, 29, 29, 29, 29, 29},
       {6, 32, 60, 80, 150},
       {10, 20, 30, 35, 40, 50}},
      {"ios_zevo",
       {6, 12, 30, 68, 128, 30, 6, 30, 6, 12, 6, 30, 30, 68, 29, 29, 29, 29, 29},
       {6, 32, 80, 150, 300},
       {15, 30, 45, 50, 65, 80}},
      {"android_xiaomi",
       {5, 10, 15, 30, 69, 20, 8, 15, 8, 12, 0, 28, 15, 28, 29, 29, 29, 29, 29},
       {6, 32, 60, 80, 150},
       {10, 20, 30, 35, 40, 50}},
  };
  // This list and the next three are indexed by VIP level from 0 to 5 and hold for all three
  // channels.
  const std::array<int, 6> gold_percent = {0, 50, 100, 200, 300, 400};
  const std::array<int, 6> card = {1, 2, 3, 5, 5, 5};
  const std::array<int, 6> daily = {0, 0, 1, 2, 3, 5};
  // Level 0 has an empty row here, although the file holds five rows: broken_tables_test.cpp shows
  // a sixth being refused. A row's place in the file is therefore one less than its level.
  const std::array<Items, 6> item_get = {{{},
                                          {0, 0, 0, 0, 0, 3},
                                          {5, 5, 0, 0, 0, 0},
                                          {5, 5, 0, 0, 0, 5},
                                          {10, 10, 0, 0, 0, 10},
                                          {20, 20, 0, 0, 0, 20}}};
  for (const PerChannel& c : rows) {
    SCOPED_TRACE(c.channel);
    const auto resolved = Tables().exl_vip_info.Resolve(c.channel);
    EXPECT_FALSE(resolved.fell_back);
    const data::VipRow& vip = resolved.rows;
    EXPECT_EQ(vip.vip_max_level, 5);
    EXPECT_EQ(vip.vip_exp, c.exp);
    EXPECT_EQ(vip.vip_price, c.price);
    EXPECT_EQ(vip.base_online_tickets, 1);
    EXPECT_EQ(vip.base_festival_tickets, 1);
    // Level 0, a player without VIP, is a valid level with values of its own and has to be part of
    // the loop.
    for (int v = 0; v <= 5; ++v) {
      SCOPED_TRACE("VIP " + std::to_string(v));
      const auto i = static_cast<std::size_t>(v);
      EXPECT_EQ(vip.Level(v).gold_add_percent, gold_percent[i]);
      EXPECT_EQ(vip.Level(v).card, card[i]);
      EXPECT_EQ(vip.Level(v).max_life, c.max_life[i]);
      EXPECT_EQ(vip.Level(v).daily_gift_add, daily[i]);
      EXPECT_EQ(vip.Level(v).item_get, item_get[i]);
      // The extra tickets at level v are v itself, 3 at level 3 for instance. The base of 1 ticket
      // is a field of its own, checked above, and is not included.
      EXPECT_EQ(vip.Level(v).net_online, v);
      EXPECT_EQ(vip.Level(v).net_festival, v);
    }
  }
}

// Checks the ios_zevo row in full and its first three packs; the keys of all twelve packs are
// compared, but not their contents.
TEST(GivenShop, IosRowAndItsThreeGivenPacks) {
  const auto resolved = Tables().exl_shop_info.Resolve("ios_zevo");
  EXPECT_FALSE(resolved.fell_back);
  const data::ShopRow& row = resolved.rows;
  using data::PriceType;
  EXPECT_EQ(row.currency_type, "rmb");
  EXPECT_EQ(row.crystal_num, (std::vector<int>{50, 100, 250, 1000, 2000}));
  EXPECT_EQ(row.crystal_price, (std::vector<int>{6, 12, 30, 68, 128}));
  // Parentheses are needed here: they ask for five copies of kMoney, where braces would try to
  // list the elements.
  EXPECT_EQ(row.crystal_price_type, std::vector<PriceType>(5, PriceType::kMoney));
  EXPECT_EQ(row.gold_num, (std::array<int, 3>{1000, 5000, 50000}));
  EXPECT_EQ(row.gold_price, (std::array<int, 3>{10, 50, 30}));
  // The third offer is paid in money and the first two in crystals. That is why 50,000 gold can
  // have a price of 30 after 5,000 gold at 50: the numbers are in different currencies.
  EXPECT_EQ(row.gold_price_type, (std::array<PriceType, 3>{PriceType::kCrystal, PriceType::kCrystal,
                                                           PriceType::kMoney}));
  EXPECT_EQ(row.life_num, (std::array<int, 3>{5, 10, 100}));
  EXPECT_EQ(row.life_price, (std::array<int, 3>{5, 10, 6}));
  // The same split as for gold: 5 and 10 lives cost crystals, and 100 lives cost 6 in money.
  EXPECT_EQ(row.life_price_type, (std::array<PriceType, 3>{PriceType::kCrystal, PriceType::kCrystal,
                                                           PriceType::kMoney}));
  // The order is part of the data. The place of a key, counted from 1, is the pack number that
  // GiftIndex returns and Gift takes.
  EXPECT_EQ(row.gift_key, (std::vector<std::string>{
                              "gift_chaoji", "gift_chuangguan", "gift_fuqi", "gift_ganen",
                              "gift_mingxing", "gift_zhongji", "gift_menghuan", "gift_sarli",
                              "gift_kivra", "gift_zhuanshu", "gift_corvath", "gift_jixian"}));
  EXPECT_EQ(row.ticket_price, (std::array<int, 2>{10, 10}));
  // Tickets keep their currency as text, not as a PriceType like the prices above.
  EXPECT_EQ(row.ticket_price_type, (std::array<std::string, 2>{"crystal", "crystal"}));
  EXPECT_EQ(row.newbie_item.id, 0);
  EXPECT_EQ(row.newbie_item.type, kGold);
  EXPECT_EQ(row.newbie_item.num, 100);
  // The content lists gold only, yet the item list below holds a 1 in its third place. The record
  // is checked as stored; GrantOf goes by the content and leaves that item out.
  EXPECT_EQ(row.gift_newbie.content, Kinds{kGold});
  EXPECT_EQ(row.gift_newbie.gold, 100);
  EXPECT_EQ(row.gift_newbie.item, (Items{0, 0, 1, 0, 0, 0}));

  // The expected values of one pack. The aggregates below are filled by position, so a field added
  // or moved here has to be changed in each of them.
  struct Pack {
    const char* name;
    int price;
    const char* price_text;
    const char* icon;
    const char* big_pic;
    const char* window;
    const char* window_name;
    Kinds content;
    // Written as ids, so {4} stands for the stored list {0, 0, 0, 1, 0}.
    std::vector<int> roles;
    Items item;
    int crystal, gold, life;
    bool rebuy;
    const char* discount;
  };
  // Packs 1 to 3 in the order of the keys above. An empty big_pic is an expected value, not a gap:
  // the second and third pack have none.
  const Pack packs[3] = {
      {"gift_1_name",
       20,
       "rmb_20",
       "shop_libao_1",
       "gift_rm20",
       "gift_items5",
       "window_chaoji",
       Kinds{kItem, kCrystal},
       {},
       {5, 0, 5, 5, 0, 10},
       300,
       0,
       0,
       true,
       "zhekou_5"},
      {"gift_7_name",
       8,
       "rmb_8",
       "shop_libao_2",
       "",
       "gift_items6",
       "window_chuangguan",
       Kinds{kItem, kLife},
       {},
       {5, 5, 5, 5, 0, 5},
       0,
       0,
       5,
       true,
       "zhekou_5"},
      {"gift_2_name",
       12,
       "rmb_12",
       "shop_libao_6",
       "",
       "gift_items1",
       "window_fuqi",
       Kinds{kRole, kItem},
       {4},
       {5, 0, 5, 5, 0, 0},
       0,
       0,
       0,
       false,
       "zhekou_3"},
  };
  for (int g = 1; g <= 3; ++g) {
    const Pack& p = packs[g - 1];
    SCOPED_TRACE(p.window_name);
    const data::GiftPack* pack = row.Gift(g);
    // Gift gives null for a number out of range, so the test stops before reading through it.
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->name, p.name);
    EXPECT_EQ(pack->price, p.price);
    EXPECT_EQ(pack->price_text, p.price_text);
    EXPECT_EQ(pack->icon, p.icon);
    EXPECT_EQ(pack->big_pic, p.big_pic);
    EXPECT_EQ(pack->window, p.window);
    EXPECT_EQ(pack->window_name, p.window_name);
    EXPECT_EQ(pack->content, p.content);
    EXPECT_EQ(IdsOf(pack->role), p.roles);
    // None of these three packs sells a car. IdsOf makes the check accept a missing list as well
    // as a list of zeros.
    EXPECT_TRUE(IdsOf(pack->car).empty());
    EXPECT_EQ(pack->item, p.item);
    EXPECT_EQ(pack->crystal, p.crystal);
    EXPECT_EQ(pack->gold, p.gold);
    EXPECT_EQ(pack->life, p.life);
    EXPECT_EQ(pack->rebuy, p.rebuy);
    EXPECT_EQ(pack->discount, p.discount);
    EXPECT_EQ(pack->special_icon, "");
    // False means that the price is in money, which matches the rmb_ price texts.
    EXPECT_FALSE(pack->currency_crystal);
  }
}

// The gift packs the car and racer shops offer sell that car or racer on every channel.
TEST(ShopContent, EachOfferedPackSellsItsCarOrRacer) {
  const auto& t = Tables();
  int offers = 0;
  for (const char* channel : kChannels) {
    const data::ShopRow& shop = t.exl_shop_info.Resolve(channel).rows;
    for (int id = 1; id <= 14; ++id) {
      // Used without a null check, so the class "small" must have a car for each id from 1 to 14.
      const data::CarRow* car = t.exl_car_data.Find("small", id);
      // An empty key means that no pack is offered for this car, which is allowed.
      if (car->gift_pack.empty()) continue;
      SCOPED_TRACE(std::string(channel) + " car " + std::to_string(id));
      const auto index = shop.GiftIndex(car->gift_pack);
      // ASSERT, because the optional is dereferenced on the next line.
      ASSERT_TRUE(index.has_value());
      const data::GiftPack& pack = *shop.Gift(*index);
      // The car list alone is not enough. GrantOf hands out only the kinds in the content list, so
      // a pack with a car that its content does not name would give the buyer no car.
      EXPECT_TRUE(pack.Lists(kCar));
      const std::vector<int> cars = IdsOf(pack.car);
      // Looks for the id among the others instead of comparing whole lists, since a pack may grant
      // several cars.
      EXPECT_NE(std::find(cars.begin(), cars.end(), id), cars.end());
      ++offers;
    }
    for (const auto& [key, role] : t.exl_role_data.Rows()) {
      if (role.gift_pack.empty()) continue;
      SCOPED_TRACE(std::string(channel) + " racer " + key);
      const auto index = shop.GiftIndex(role.gift_pack);
      ASSERT_TRUE(index.has_value());
      const data::GiftPack& pack = *shop.Gift(*index);
      EXPECT_TRUE(pack.Lists(kRole));
      const std::vector<int> roles = IdsOf(pack.role);
      // Goes by the id in the racer's row and not by its key, as the pack's list is ordered by id.
      EXPECT_NE(std::find(roles.begin(), roles.end(), role.id), roles.end());
      ++offers;
    }
  }
  // Rows without a pack are skipped, so with no offers at all the loops would pass without
  // checking anything. This makes sure that something was checked.
  EXPECT_GT(offers, 0);
}

// Every kind a pack or a code lists grants something, and the gift dialog can show each car
// and racer it grants.
TEST(ShopContent, EveryGrantedCarAndRacerHasItsSymbols) {
  const auto& t = Tables();
  // Packs, codes and the newbie gift are gathered through their common RewardRecord base, so the
  // checks below are written once.
  std::vector<const data::RewardRecord*> records;
  for (const char* channel : kChannels) {
    const data::ShopRow& shop = t.exl_shop_info.Resolve(channel).rows;
    records.push_back(&shop.gift_newbie);
    // The reference matters: a loop variable taken by value would die at the end of its turn and
    // leave a dangling pointer in records. The loop over the codes needs it for the same reason.
    for (const data::GiftPack& pack : shop.gifts)
      records.push_back(&pack);
  }
  for (const auto& [key, code] : t.gift_code.All())
    records.push_back(&code);
  for (const data::RewardRecord* record : records) {
    // Every kind a record lists grants something.
    for (RewardKind kind : record->content) {
      // A lambda, so the item list is searched only when the kind at hand is items.
      const auto items = [&] {
        return std::any_of(record->item.begin(), record->item.end(), [](int n) { return n > 0; });
      };
      // The last branch takes whatever kind is left, which today is cars. A new RewardKind needs a
      // branch of its own, or it would be judged by the car list.
      const bool grants = kind == kGold      ? record->gold > 0
                          : kind == kCrystal ? record->crystal > 0
                          : kind == kLife    ? record->life > 0
                          : kind == kItem    ? items()
                          : kind == kRole    ? !IdsOf(record->role).empty()
                                             : !IdsOf(record->car).empty();
      EXPECT_TRUE(grants) << data::RewardKindName(kind);
    }
    // A car needs a picture and a name, while a racer is checked for the picture alone. Cars 1, 4,
    // 8, 9 and 14 have empty symbols, so a pack or code that granted one of them would fail here.
    for (int id : IdsOf(record->car)) {
      EXPECT_NE(t.gift_symbol_data.Of(kCar, id)->image, "") << "car " << id;
      EXPECT_NE(t.gift_symbol_data.Of(kCar, id)->name, "") << "car " << id;
    }
    for (int id : IdsOf(record->role))
      EXPECT_NE(t.gift_symbol_data.Of(kRole, id)->image, "") << "racer " << id;
  }
}

// A daily task's or an achievement's given row: its symbol stem, count and reward.
struct GivenReward {
  // The stem shared by both text symbols: "task_reshen" stands for task_reshen_name and
  // task_reshen_info.
  const char* name;
  int count, gold, crystal;
};

// Tasks and achievements have different table types. The template asks only for a Row(int) that
// returns a pointer to a RewardRow, so one body serves both.
template <typename Table>
void ExpectRewardRows(const Table& table, const std::vector<GivenReward>& given) {
  // Rows count from 1 and the given list from 0, hence n - 1 on the next line.
  for (std::size_t n = 1; n <= given.size(); ++n) {
    const GivenReward& g = given[n - 1];
    SCOPED_TRACE(g.name);
    const data::RewardRow* row = table.Row(static_cast<int>(n));
    ASSERT_NE(row, nullptr);
    // Built from the stem, so a row at the wrong number shows up in its name as well as in its
    // reward.
    EXPECT_EQ(row->name, std::string(g.name) + "_name");
    EXPECT_EQ(row->info, std::string(g.name) + "_info");
    EXPECT_EQ(row->count, g.count);
    EXPECT_EQ(row->gold, g.gold);
    EXPECT_EQ(row->crystal, g.crystal);
  }
}

// Listed in task order; the place in the list is the number of the task. Each reward is either
// gold or crystals, since the loader refuses a row that sets both.
TEST(GivenTasks, EveryTask) {
  ExpectRewardRows(Tables().exl_task_data, {
                                               {"task_reshen", 4, 300, 0},
                                               {"task_jingsu", 2, 300, 0},
                                               {"task_taotai", 2, 0, 2},
                                               {"task_tiantian", 6, 300, 0},
                                               {"task_guanjun", 1, 0, 2},
                                               {"task_tisheng", 5, 0, 1},
                                               {"task_duanlian", 3, 300, 0},
                                               {"task_zhuangbei", 1, 500, 0},
                                               {"task_zhadan", 5, 300, 0},
                                               {"task_quarn", 2, 0, 2},
                                           });
}

// Nineteen rows in the order of their numbers, each with a count and then gold or crystals. The
// fifth is achive_saiche_2, the symbol that broken_tables_test.cpp expects for achive_5.
TEST(GivenAchievements, EveryAchievement) {
  ExpectRewardRows(Tables().exl_achive_data,
                   {
                       {"achive_qiaoshou_1", 5, 0, 5},   {"achive_qiaoshou_2", 15, 3000, 0},
                       {"achive_qiaoshou_3", 30, 0, 30}, {"achive_saiche_1", 5, 0, 2},
                       {"achive_saiche_2", 10, 0, 10},   {"achive_saiche_3", 10, 0, 20},
                       {"achive_youxi_1", 10, 0, 2},     {"achive_youxi_2", 50, 0, 10},
                       {"achive_youxi_3", 100, 0, 30},   {"achive_guanjun_1", 1, 2000, 0},
                       {"achive_guanjun_2", 2, 0, 20},   {"achive_guanjun_3", 3, 0, 30},
                       {"achive_dashou_1", 3, 0, 20},    {"achive_dashou_2", 5, 0, 50},
                       {"achive_hunzai_1", 3, 5000, 0},  {"achive_hunzai_2", 5, 0, 2},
                       {"achive_baopo", 500, 0, 30},     {"achive_quarn", 50, 0, 20},
                       {"achive_baohu", 500, 10000, 0},
                   });
}

TEST(GivenTitles, EveryLevelAndTitle) {
  using B = data::TitleBonus;  // hp, speed, control, acc, gold
  // Bonuses in whole percent; a negative number is a penalty, as in {-70, 20, 0, 0, 0}, which
  // costs 70 hp for 20 speed. The levels have 4, 6, 7, 8, 8 and 8 titles, so the inner lists
  // differ in length. Each title sets one or two of the five properties, which is also the
  // loader's rule.
  const std::vector<std::vector<B>> titles = {
      {{0, 2, 0, 0, 0}, {5, 0, 0, 0, 0}, {0, 0, 5, 0, 0}, {0, 0, 0, 5, 0}},
      {{-15, 6, 0, 0, 0},
       {10, 0, 0, 0, 0},
       {0, 0, 0, 0, 5},
       {0, 0, 10, 0, 0},
       {0, 0, 0, 10, 0},
       {0, 0, 5, 5, 0}},
      {{-20, 8, 0, 0, 0},
       {15, 0, 0, 0, 0},
       {0, 0, 0, 0, 10},
       {0, 0, 15, 0, 0},
       {0, 0, 0, 15, 0},
       {0, 0, 10, 5, 0},
       {-35, 10, 0, 0, 0}},
      {{-30, 10, 0, 0, 0},
       {20, 0, 0, 0, 0},
       {0, 0, 0, 0, 20},
       {0, 0, 20, 0, 0},
       {0, 0, 0, 20, 0},
       {0, 0, 15, 7, 0},
       {-50, 12, 0, 0, 0},
       {-35, 0, 0, 0, 35}},
      {{-35, 12, 0, 0, 0},
       {25, 0, 0, 0, 0},
       {0, 0, 0, 0, 25},
       {0, 0, 25, 0, 0},
       {0, 0, 0, 22, 0},
       {0, 0, 17, 9, 0},
       {-60, 15, 0, 0, 0},
       {-35, 0, 0, 0, 35}},
      {{-40, 15, 0, 0, 0},
       {30, 0, 0, 0, 0},
       {0, 0, 0, 0, 30},
       {0, 0, 30, 0, 0},
       {0, 0, 0, 25, 0},
       {0, 0, 19, 12, 0},
       {-70, 20, 0, 0, 0},
       {-50, 0, 0, 0, 50}},
  };
  // The stars needed for levels 1 to 6. They must rise from level to level; the loader refuses a
  // value that is not above the one before.
  const std::array<int, 6> star_need = {6, 20, 60, 100, 150, 180};
  const auto& t = Tables().racer_title_data;
  EXPECT_EQ(t.size, 6);
  EXPECT_EQ(t.property_symbol.hp, "naijiu_title");
  EXPECT_EQ(t.property_symbol.speed, "zuigao_title");
  EXPECT_EQ(t.property_symbol.control, "caokong_title");
  EXPECT_EQ(t.property_symbol.acc, "jiasu_title");
  EXPECT_EQ(t.property_symbol.gold, "gold_title");
  // Has to stop the test on a mismatch, since the loop indexes six levels.
  ASSERT_EQ(t.levels.size(), 6u);
  for (int level = 1; level <= 6; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const data::TitleLevel& lv = t.levels[static_cast<std::size_t>(level - 1)];
    EXPECT_EQ(lv.star_need, star_need[static_cast<std::size_t>(level - 1)]);
    EXPECT_EQ(lv.racer_level_name, "r_title_l" + std::to_string(level));
    EXPECT_EQ(lv.racer_level_icon, "title_logo" + std::to_string(level));
    const auto& expected = titles[static_cast<std::size_t>(level - 1)];
    // The title lists differ in length, so the sizes are compared before the loop indexes both
    // sides.
    ASSERT_EQ(lv.title_content.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
      // The symbols count from 1 in both parts: the seventh title of level 3 is title_lv3_7.
      EXPECT_EQ(lv.title_content[k].title_name,
                "title_lv" + std::to_string(level) + "_" + std::to_string(k + 1));
      // Compares all five properties at once, so a bonus that slipped into a neighbouring property
      // is noticed too.
      EXPECT_EQ(lv.title_content[k].property, expected[k]) << "title " << k + 1;
    }
  }
}

TEST(GivenSymbols, EveryRewardSymbolAndTip) {
  const auto& s = Tables().gift_symbol_data;
  using Pair = std::pair<std::string, std::string>;
  // Image and name of each racer, with racer id at index id - 1.
  const Pair roles[5] = {{"role_jiaose1", "juese"},
                         {"gift_item_jin2", "juese2"},
                         {"gift_item_jin4", "juese3"},
                         {"gift_item_jin1", "juese4"},
                         {"gift_item_jin5", "juese5"}};
  for (int id = 1; id <= 5; ++id) {
    EXPECT_EQ(s.Of(kRole, id)->image, roles[id - 1].first) << id;
    EXPECT_EQ(s.Of(kRole, id)->name, roles[id - 1].second) << id;
  }
  // The expected symbols of a car that has none. Such a car still has an entry in the table, so
  // the lookup returns empty strings and not null.
  const std::array<std::string, 3> none = {"", "", ""};
  // Image, name and a third symbol, by car id. Car 3 is the one with a third symbol.
  const std::array<std::string, 3> cars[14] = {
      none,
      {"st_item_list_xuan2", "car_name_car_02", ""},
      {"st_item_list_xuan3", "rank_c_3", "gift_map_pop"},
      none,
      {"gift_item_jin6", "car_name_car_yyc_1", ""},
      {"gift_item_jin7", "car_name_car_fcc_2", ""},
      {"gift_item_jin11", "car_name_car_fcc_1", ""},
      none,
      none,
      {"gift_item_jin8", "car_name_car_tiger", ""},
      {"gift_item_jin10", "car_name_car_bingfenglu", ""},
      {"gift_item_jin9", "car_name_car_corvath", ""},
      {"gift_item_jin3", "car_name_car_jidi", ""},
      none,
  };
  for (int id = 1; id <= 14; ++id) {
    const data::RewardSymbols* car = s.Of(kCar, id);
    // The parentheses around the array keep the preprocessor from splitting it into several macro
    // arguments at its commas.
    EXPECT_EQ((std::array<std::string, 3>{car->image, car->name, car->third}), cars[id - 1]) << id;
  }
  // Item 5 has no symbols. The gift codes, sign-in days and VIP levels listed in this file all
  // have a 0 in that place.
  const Pair items[6] = {{"st_item_list_pic1", "item_zuo1"},
                         {"st_item_list_pic4", "item_zuo4"},
                         {"st_item_list_pic9", "nos_name"},
                         {"st_item_list_pic3", "item_zuo3"},
                         {"", ""},
                         {"gift_item_zi3", "transform_name"}};
  for (int id = 1; id <= 6; ++id) {
    EXPECT_EQ(s.Of(kItem, id)->image, items[id - 1].first) << id;
    EXPECT_EQ(s.Of(kItem, id)->name, items[id - 1].second) << id;
  }
  // Crystals, gold and lives exist in one form each, so they are looked up without an id.
  EXPECT_EQ(s.Of(kCrystal)->image, "gift_item_zi2");
  EXPECT_EQ(s.Of(kCrystal)->name, "bq_cry");
  EXPECT_EQ(s.Of(kGold)->image, "gift_item_zi1");
  EXPECT_EQ(s.Of(kGold)->name, "bq_gold");
  EXPECT_EQ(s.Of(kLife)->image, "gift_item_zi4");
  EXPECT_EQ(s.Of(kLife)->name, "bq_life");

  // Seventeen symbols, compared with their order; the loader insists on the same number.
  EXPECT_EQ(Tables().tips_symbol.tips,
            (std::vector<std::string>{
                "tutor_car", "help_no_car", "bangzhu_1", "tutur_role", "info_daily_battle",
                "future_zi", "daily_battle_next_info", "map_lv_max_star_gift_1", "net_info_failed",
                "net_reward_get_failed", "net_slot_not_enough", "net_slot_item_not_enough",
                "net_slot_time_info", "unlock_info_net", "unlock_info_daily", "net_car_limit",
                "net_piao_not_enough"}));
}

TEST(GivenPrizeWheel, EveryWheelOnEveryChannel) {
  const auto& table = Tables().net_slot_gift_info;
  using data::DialKind;
  // item is used by kItem alone and stays 0 for the other kinds; those carry their number in
  // amount.
  struct Dial {
    DialKind kind;
    int item, amount;
  };
  // The five wheels are alike except for the gold at position 4 and the money at position 8, so
  // just these two are parameters.
  const auto wheel = [](int gold4, int money8) {
    return std::array<Dial, 8>{{{DialKind::kGold, 0, 666},
                                {DialKind::kCrystal, 0, 20},
                                {DialKind::kItem, 1, 10},
                                {DialKind::kGold, 0, gold4},
                                {DialKind::kItem, 6, 5},
                                {DialKind::kCrystal, 0, 10},
                                {DialKind::kReal, 0, 1},
                                {DialKind::kMoney, 0, money8}}};
  };
  // slot1 and slot3 are equal; slot2 differs in its gold (999), slot4 and test in their money (20
  // and 5).
  const std::pair<const char*, std::array<Dial, 8>> wheels[] = {
      {"slot1", wheel(888, 10)}, {"slot2", wheel(999, 10)}, {"slot3", wheel(888, 10)},
      {"slot4", wheel(888, 20)}, {"test", wheel(888, 5)},
  };
  for (const char* channel : kChannels) {
    const auto resolved = table.channels.Resolve(channel);
    EXPECT_FALSE(resolved.fell_back) << channel;
    // Together with the five lookups below, the count shows that a channel has these wheels and no
    // others.
    EXPECT_EQ(resolved.rows.wheels.size(), 5u);
    for (const auto& [key, dials] : wheels) {
      SCOPED_TRACE(std::string(channel) + " " + key);
      const data::Wheel* w = resolved.rows.Find(key);
      ASSERT_NE(w, nullptr);
      EXPECT_EQ(w->goldmodle, 0);
      EXPECT_EQ(w->goldicon, 1);
      // The index starts at 0, while the failure text counts positions from 1, as the parameter
      // names gold4 and money8 do.
      for (std::size_t i = 0; i < dials.size(); ++i) {
        EXPECT_EQ(w->gifts[i].kind, dials[i].kind) << "position " << i + 1;
        EXPECT_EQ(w->gifts[i].item, dials[i].item) << "position " << i + 1;
        EXPECT_EQ(w->gifts[i].amount, dials[i].amount) << "position " << i + 1;
      }
    }
  }
  // Lays the symbols of all kinds out in one list of ten: gold, crystal, the six items, real and
  // money. Item n is at index n + 1, so the img_juanzhou at index 7 belongs to item 6.
  const auto symbols = [](const data::KindSymbols& k) {
    std::vector<std::string> out = {k.gold, k.crystal};
    out.insert(out.end(), k.item.begin(), k.item.end());
    out.push_back(k.real);
    out.push_back(k.money);
    return out;
  };
  EXPECT_EQ(symbols(table.icons),
            (std::vector<std::string>{"img_gold", "img_cry", "img_daodan", "img_daodan",
                                      "img_daodan", "img_daodan", "img_daodan", "img_juanzhou",
                                      "img_shiwu", "img_huafei"}));
  // The last two texts are empty, so real and money prizes have an icon but no text symbol.
  EXPECT_EQ(symbols(table.texts),
            (std::vector<std::string>{"bq_gold", "bq_cry", "missile_line_name", "missile_line_name",
                                      "missile_line_name", "missile_line_name", "missile_line_name",
                                      "transform_name", "", ""}));
  EXPECT_EQ(table.festival_coin_icon,
            (std::array<std::string, 7>{"img_gold", "item_tang", "item_hongbao", "item_lihe",
                                        "item_qiaokeli", "item_yuebing", "item_zongzi"}));
}

using Rows = std::vector<std::pair<int, int>>;  // amount, weight in parts of 10,000

// Turns the rows into plain pairs so that a whole table can be compared at once, order included.
// The weights are integers, so no rounding tolerance is needed.
Rows RowsOf(const data::WeightedAmounts& amounts) {
  Rows out;
  for (const auto& row : amounts.Rows())
    out.emplace_back(row.amount, row.weight);
  return out;
}

TEST(GivenPrizeTables, EverySequenceAndWeight) {
  const auto& p = Tables().prizes;
  using Words = std::vector<std::string>;
  // The eight words that the file holds for each sequence; a ninth one there is refused by the
  // loader.
  const Words lucky[4] = {
      {"crystal", "crystal", "crystal", "gold", "item", "item", "item", "item"},
      {"crystal", "crystal", "gold", "item", "item", "item", "item", "item"},
      {"crystal", "crystal", "gold", "gold", "item", "item", "item", "item"},
      {"crystal", "crystal", "gold", "gold", "gold", "item", "item", "item"},
  };
  for (int n = 1; n <= 4; ++n) {
    // A loaded sequence has ten words: the eight from the file, then "crystal" and "shape", always
    // in this order. Code that draws from a sequence has to count on ten.
    Words expected = lucky[n - 1];
    expected.push_back("crystal");
    expected.push_back("shape");
    EXPECT_EQ(*p.lucky_shop.Sequence(n), expected) << n;
  }
  // Five steps in rising order, the first of which needs no stars.
  EXPECT_EQ(p.lucky_shop.star_requirement, (std::array<int, 5>{0, 10, 20, 40, 60}));
  // The weights add up to 10,000: 4000 + 3000 + 2000 + 700 + 300. A chance of 40% is written 4000.
  EXPECT_EQ(RowsOf(p.lucky_shop.gold_num),
            (Rows{{99, 4000}, {199, 3000}, {299, 2000}, {399, 700}, {499, 300}}));
  // The rarest amount, 500 crystals, has a weight of 5, or 0.0005. The file therefore needs steps
  // of 0.0001, and whole percent would be too coarse.
  EXPECT_EQ(RowsOf(p.lucky_shop.crystal_num),
            (Rows{{1, 4000}, {2, 3000}, {5, 2200}, {20, 770}, {100, 25}, {500, 5}}));

  // Sequences 1 to 6 hold no crystals, while 7 to 12 begin with them. Only the first can yield a
  // car.
  const Words top[12] = {
      {"gold", "item_1", "car_3"},
      {"gold", "gold", "item_1"},
      {"gold", "gold", "item_1", "item_2"},
      {"gold", "gold", "item_1", "item_2"},
      {"gold", "gold", "item_1", "item_2", "item_3"},
      {"gold", "gold", "gold", "item_1", "item_2", "item_3"},
      {"crystal", "item_1"},
      {"crystal", "gold", "item_1"},
      {"crystal", "gold", "item_1", "item_2"},
      {"crystal", "gold", "item_1", "item_2"},
      {"crystal", "gold", "item_1", "item_2", "item_3"},
      {"crystal", "gold", "gold", "item_1", "item_2", "item_3"},
  };
  for (int n = 1; n <= 12; ++n) {
    EXPECT_EQ(*p.top_gift.Sequence(n), top[n - 1]) << n;
    // top_gift_2 has just sequences 7 to 12, with the same words as in top_gift. A map prize that
    // names sequence 1 is therefore refused, as broken_data_test.cpp shows.
    if (n >= 7) {
      ASSERT_NE(p.top_gift_2.Sequence(n), nullptr);
      EXPECT_EQ(*p.top_gift_2.Sequence(n), top[n - 1]) << n;
    }
  }
  // Six in all, so none exists besides the ones compared in the loop.
  EXPECT_EQ(p.top_gift_2.sequences.size(), 6u);
  EXPECT_EQ(p.top_gift_2.title, "lucky_sp_zi");
  // A single row with the full weight: the amount is fixed at 5000 here and at 1000 in the second
  // table.
  EXPECT_EQ(RowsOf(p.top_gift.gold_num), (Rows{{5000, 10000}}));
  EXPECT_EQ(RowsOf(p.top_gift_2.gold_num), (Rows{{1000, 10000}}));
  for (const data::PrizeTable* t : {&p.top_gift, &p.top_gift_2}) {
    // Four rows, of which the last holds all the weight. The rows with weight 0 are kept when
    // loading, and as all four amounts are 10 the result is 10 crystals in any case.
    EXPECT_EQ(RowsOf(t->crystal_num), (Rows{{10, 0}, {10, 0}, {10, 0}, {10, 10000}}));
    EXPECT_EQ(t->item_num, 3);
  }
  EXPECT_TRUE(p.top_gift_2.car_key.empty());
  EXPECT_TRUE(p.top_gift_2.role_key.empty());

  using data::PrizeKind;
  constexpr PrizeKind G = PrizeKind::kGold, C = PrizeKind::kCrystal, I = PrizeKind::kRandomItem;
  // Five cards to a sequence, stored as kinds and not as words like the sequences above, so the
  // length is fixed by the type.
  const std::array<PrizeKind, 5> cards[4] = {
      {G, G, C, C, I}, {G, G, C, I, I}, {G, G, G, I, I}, {G, G, G, G, G}};
  for (int n = 1; n <= 4; ++n)
    EXPECT_EQ(p.card_gift.Sequence(n), cards[n - 1]) << n;
  EXPECT_EQ(RowsOf(p.card_gift.gold_num),
            (Rows{{99, 4000}, {199, 3000}, {399, 2000}, {699, 700}, {999, 300}}));
  EXPECT_EQ(RowsOf(p.card_gift.crystal_num),
            (Rows{{1, 4000}, {2, 3000}, {5, 2000}, {10, 700}, {20, 300}}));
  // Here the weights belong to kinds, not amounts: 5000 for gold, 4000 for an item and 1000 for
  // crystals, again 10,000 together.
  EXPECT_EQ(p.card_gift.player_seq,
            (std::vector<std::pair<PrizeKind, int>>{{G, 5000}, {I, 4000}, {C, 1000}}));
}

}  // namespace
