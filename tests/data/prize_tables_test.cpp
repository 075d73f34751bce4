/*
 * Checks the prize side of the loaded game data: prize words, prize sequences, weighted amounts,
 * the wheel, and the symbol and tip lookups. The tests read one shared table set through the
 * fixture, apart from the case that loads the prize file again to compare the two results. Words
 * such as "car_3" are turned into a kind and a number, sequences hold such words, and weighted
 * tables turn a roll into a row and then an amount. Lookups that fail answer with an empty
 * optional, a null pointer or -1, so the tests probe both sides of each limit.
 */
#include <gtest/gtest.h>

#include "core/log.hpp"
#include "support/game_fixture.hpp"

namespace {

using data::Prize;
using data::PrizeKind;

// Hands out a const reference into the shared tables, so a test can't alter what later tests read.
const data::PrizeTables& Prizes() {
  return testing_support::Tables().prizes;
}

TEST(PrizeWords, GrammarOfEveryWord) {
  const auto& top = Prizes().top_gift;
  struct Case {
    const char* word;
    std::optional<Prize> prize;
  };
  // A numbered word must match exactly and lie in range: items run from 1 to 6, cars from 1 to 14
  // and roles from 1 to 5. "item_01" is refused although it would read as 1. "shape" carries the
  // number 6 without spelling it out, while "item" stays a random item with no number given.
  for (const Case& c : {
           Case{"gold", Prize{PrizeKind::kGold}},
           Case{"crystal", Prize{PrizeKind::kCrystal}},
           Case{"item", Prize{PrizeKind::kRandomItem}},
           Case{"shape", Prize{PrizeKind::kShape, 6}},
           Case{"item_1", Prize{PrizeKind::kItem, 1}},
           Case{"item_6", Prize{PrizeKind::kItem, 6}},
           Case{"car_3", Prize{PrizeKind::kCar, 3}},
           Case{"car_14", Prize{PrizeKind::kCar, 14}},
           Case{"role_5", Prize{PrizeKind::kRole, 5}},
           Case{"item_7", std::nullopt},
           Case{"item_0", std::nullopt},
           Case{"item_01", std::nullopt},
           Case{"car_15", std::nullopt},
           Case{"role_6", std::nullopt},
           Case{"diamond", std::nullopt},
       })
    EXPECT_EQ(top.ParseWord(c.word), c.prize) << c.word;
  // The map table's key lists are never filled: it pays no cars.
  EXPECT_EQ(Prizes().top_gift_2.ParseWord("car_3"), std::nullopt);
}

// The first argument names the key list to search, and the result is the number in the key, not a
// position counted from 0. A miss returns -1 and adds one line to the caller's log.
TEST(PrizeWords, GetCarOrRoleIDFindsFilledKeysAndLogsAMiss) {
  core::Log log;
  EXPECT_EQ(Prizes().GetCarOrRoleID("car_key", "car_3", &log), 3);
  EXPECT_EQ(Prizes().GetCarOrRoleID("role_key", "role_1", &log), 1);
  // The hits must leave the log empty, because the later comparison expects exactly the two
  // misses, in call order.
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(Prizes().GetCarOrRoleID("car_key", "car_15", &log), -1);
  // The last argument moves the search to another table. "role_3" is missed here because that
  // table's role list is empty, not because the number is too high.
  EXPECT_EQ(Prizes().GetCarOrRoleID("role_key", "role_3", &log, &Prizes().top_gift_2), -1);
  EXPECT_EQ(log.Lines(),
            (std::vector<std::string>{"car_key is no car_15", "role_key is no role_3"}));
  EXPECT_EQ(Prizes().top_gift.car_key.size(), 14u);
  EXPECT_EQ(Prizes().top_gift.role_key.size(), 5u);
}

TEST(PrizeTables, LoadingTwiceExtendsTheListsOnce) {
  const data::DataFiles files(std::filesystem::path(KART_SOURCE_DIR) / "data");
  const auto again = data::PrizeTables::Load(files.Root("prizes.json"));
  EXPECT_EQ(again.top_gift.car_key, Prizes().top_gift.car_key);
  for (int n = 1; n <= 4; ++n) {
    const auto* seq = again.lucky_shop.Sequence(n);
    ASSERT_NE(seq, nullptr);
    // Eight words come before the closing "crystal" and "shape". If a second load added that pair
    // again, the size would be 12.
    ASSERT_EQ(seq->size(), 10u);
    EXPECT_EQ((*seq)[8], "crystal");
    EXPECT_EQ((*seq)[9], "shape");
  }
  EXPECT_EQ(*again.lucky_shop.Sequence(1), *Prizes().lucky_shop.Sequence(1));
}

TEST(PrizeTables, GivenSequencesAndAmounts) {
  const auto& p = Prizes();
  EXPECT_EQ(p.lucky_shop.title, "lucky_sp_zi");
  EXPECT_EQ(p.lucky_shop.must_crystal, 20);
  EXPECT_EQ(p.lucky_shop.crystal_num.Amount(4), 20);
  EXPECT_EQ(p.top_gift.title, "gjjp_zi");
  EXPECT_EQ(*p.top_gift.Sequence(1), (std::vector<std::string>{"gold", "item_1", "car_3"}));
  // A sequence number with no entry gives a null pointer, so callers must test before
  // dereferencing. The numbers needn't be contiguous: top_gift_2 has no 6 but does have a 12.
  EXPECT_EQ(p.top_gift.Sequence(13), nullptr);
  EXPECT_EQ(p.top_gift_2.Sequence(6), nullptr);
  EXPECT_EQ(p.top_gift_2.Sequence(12)->size(), 6u);
  EXPECT_EQ(p.top_gift.gold_num.Amount(1), 5000);
  EXPECT_EQ(p.top_gift_2.gold_num.Amount(1), 1000);
  EXPECT_EQ(p.top_gift.item_num, 3);
  // The sequence number is a key, while the index into the returned array counts from 0, so this
  // reads the fourth prize.
  EXPECT_EQ(p.card_gift.Sequence(2)[3], PrizeKind::kRandomItem);
  EXPECT_EQ(p.card_gift.Sequence(4),
            (std::array<PrizeKind, 5>{PrizeKind::kGold, PrizeKind::kGold, PrizeKind::kGold,
                                      PrizeKind::kGold, PrizeKind::kGold}));
}

TEST(PrizeTables, LuckyStageFromStars) {
  const auto& lucky = Prizes().lucky_shop;
  // A stage begins exactly on its threshold: 9 stars are still stage 1 and 10 are stage 2, 39 are
  // stage 3 and 40 are stage 4. Stage 5 has no upper end.
  for (auto [stars, stage] : std::vector<std::pair<int, int>>{
           {0, 1}, {9, 1}, {10, 2}, {39, 3}, {40, 4}, {60, 5}, {500, 5}})
    EXPECT_EQ(lucky.StageForStars(stars), stage) << stars;
}

// Rolls are whole numbers 1..100; a roll on a boundary picks the row whose total it reaches.
TEST(WeightedAmounts, BoundaryRollsPickTheRowTheTableMeans) {
  const auto& card = Prizes().card_gift;
  const auto& lucky = Prizes().lucky_shop;
  const auto& top = Prizes().top_gift;
  struct Case {
    const data::WeightedAmounts* table;
    int roll;
    int amount;
  };
  // For the card gold table the running totals are 40, 70, 90, 97 and 100. Roll 40 still pays 99,
  // and 41 is the first to pay 199. Roll 101 lies past the last total and stays on the last row
  // instead of running off the table.
  for (const Case& c : {
           Case{&card.gold_num, 1, 99},      Case{&card.gold_num, 40, 99},
           Case{&card.gold_num, 41, 199},    Case{&card.gold_num, 70, 199},
           Case{&card.gold_num, 90, 399},    Case{&card.gold_num, 91, 699},
           Case{&card.gold_num, 97, 699},    Case{&card.gold_num, 98, 999},
           Case{&card.gold_num, 100, 999},   Case{&card.gold_num, 101, 999},
           Case{&card.crystal_num, 90, 5},   Case{&card.crystal_num, 97, 10},
           Case{&lucky.gold_num, 90, 299},   Case{&lucky.gold_num, 97, 399},
           Case{&lucky.crystal_num, 92, 5},  Case{&lucky.crystal_num, 93, 20},
           Case{&lucky.crystal_num, 99, 20}, Case{&lucky.crystal_num, 100, 500},
           Case{&top.crystal_num, 1, 10},
       })
    EXPECT_EQ(c.table->AmountForRoll(c.roll), c.amount) << c.roll;
  // No whole roll reaches the 100-crystal row; the zero-weight rows are never taken.
  for (int roll = 1; roll <= 100; ++roll) {
    // Row 5 is passed over between neighbouring rolls: 99 still pays 20 and 100 already pays 500.
    EXPECT_NE(lucky.crystal_num.RowForRoll(roll), 5) << roll;
    EXPECT_EQ(top.crystal_num.RowForRoll(roll), 4) << roll;
  }
  // Draws take the caller's uniform value as RandomInt(1, 100) does.
  EXPECT_EQ(card.gold_num.Draw(0.0), 99);
  EXPECT_EQ(card.gold_num.Draw(0.999), 999);
  // There are 99 steps from 1 to 100, so 89/99 gives 1 + 89 = 90. That is a boundary roll: it pays
  // 399, whereas 91 would pay 699.
  EXPECT_EQ(data::WeightedAmounts::Roll(89.0 / 99.0), 90);
  EXPECT_EQ(card.gold_num.Draw(89.0 / 99.0), 399);
}

TEST(PrizeWheel, GivenWheelsIconsAndCoins) {
  const auto& wheel = testing_support::Tables().net_slot_gift_info;
  // Wheels are chosen in two steps: the channel name selects a set of rows, then the slot name
  // selects a wheel within it.
  const auto& set = wheel.channels.Resolve("ios_zevo").rows;
  ASSERT_NE(set.Find("slot2"), nullptr);
  EXPECT_EQ(set.Find("slot2")->gifts[3].amount, 999);
  EXPECT_EQ(set.Find("slot1")->gifts[3].amount, 888);
  EXPECT_EQ(set.Find("slot4")->gifts[7].amount, 20);
  EXPECT_EQ(set.Find("test")->gifts[7].kind, data::DialKind::kMoney);
  EXPECT_EQ(set.Find("test")->gifts[4].item, 6);
  EXPECT_EQ(set.Find("slot9"), nullptr);
  EXPECT_EQ(wheel.icons.Of(set.Find("slot1")->gifts[2]), "img_daodan");
  EXPECT_EQ(wheel.icons.Of(set.Find("slot1")->gifts[4]), "img_juanzhou");
  EXPECT_EQ(wheel.icons.Of(set.Find("slot1")->gifts[6]), "img_shiwu");
  EXPECT_EQ(wheel.CoinIcon(0), "img_gold");
  EXPECT_EQ(wheel.CoinIcon(6), "item_zongzi");
  // A number past the last special coin gets the same icon as 0, so the caller still has a picture
  // to draw.
  EXPECT_EQ(wheel.CoinIcon(7), "img_gold");
}

TEST(SymbolTables, GivenSymbolsAndTips) {
  const auto& t = testing_support::Tables();
  using data::RewardKind;
  EXPECT_EQ(t.gift_symbol_data.Of(RewardKind::kCar, 3)->name, "rank_c_3");
  EXPECT_EQ(t.gift_symbol_data.Of(RewardKind::kCar, 3)->third, "gift_map_pop");
  EXPECT_EQ(t.gift_symbol_data.Of(RewardKind::kCar, 14)->image, "");
  EXPECT_EQ(t.gift_symbol_data.Of(RewardKind::kRole, 1)->image, "role_jiaose1");
  EXPECT_EQ(t.gift_symbol_data.Of(RewardKind::kItem, 3)->name, "nos_name");
  EXPECT_EQ(t.gift_symbol_data.Of(RewardKind::kLife)->image, "gift_item_zi4");
  // A number outside the table gives null instead of the nearest row, and the tips below do the
  // same for 17 and -1.
  EXPECT_EQ(t.gift_symbol_data.Of(RewardKind::kCar, 15), nullptr);
  EXPECT_EQ(*t.tips_symbol.Tip(3), "tutur_role");
  EXPECT_EQ(*t.tips_symbol.Tip(16), "net_piao_not_enough");
  EXPECT_EQ(t.tips_symbol.Tip(17), nullptr);
  EXPECT_EQ(t.tips_symbol.Tip(-1), nullptr);
}

}  // namespace
