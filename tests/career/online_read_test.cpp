// Reading the online service's values: splitting, numbers, texts, reward tiers, car
// limits and race records, each against the hostile forms a service can send.

#include <gtest/gtest.h>

#include "career/online/race_info.hpp"
#include "core/log.hpp"
#include "support/game_fixture.hpp"

namespace {

using career::NetValue;

// Each underscore closes a field, and text after the last one makes a further field only when it
// is not empty. So "a_" gives one field, "a__" two with the second empty, "_" one empty field, and
// "" none.
TEST(OnlineRead, GetNetNumSplitsAtEveryUnderscore) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"slot1_ficon2_3_10", {"slot1", "ficon2", "3", "10"}},
      {"a__b", {"a", "", "b"}},
      {"_a", {"", "a"}},
      {"a_", {"a"}},
      {"a__", {"a", ""}},
      {"", {}},
      {"_", {""}},
  };
  core::Log log;
  for (const auto& [text, fields] : cases)
    EXPECT_EQ(career::GetNetNum(text, log), fields) << text;
  // Every split logs the text and its length.
  EXPECT_TRUE(log.Contains("GetNetNum slot1_ficon2_3_10 17"));
  EXPECT_TRUE(log.Contains("GetNetNum a__ 3"));
}

TEST(OnlineRead, NumbersFlagsAndTexts) {
  const NetValue r = NetValue::parse(R"({"n": 7, "s": "07", "f": 2.5, "e": "1e3", "x": "7x",
      "b": true, "no": false, "zero": "0", "nul": null, "inf": "inf", "t": "ok", "arr": [1]})");
  EXPECT_EQ(career::NetInt(r, "n", 0, 10), 7);
  EXPECT_EQ(career::NetInt(r, "s", 0, 10), 7);
  EXPECT_EQ(career::NetInt(r, "e", 0, 1000), 1000);
  // The range 0 to 1000 would admit 2.5, or a true read as 1, so these fail on their form and not
  // on the bounds: a fraction, trailing letters, a boolean, null, an infinity, an array and an
  // absent key.
  for (const char* bad : {"f", "x", "b", "nul", "inf", "arr", "missing"})
    EXPECT_FALSE(career::NetInt(r, bad, 0, 1000)) << bad;
  EXPECT_FALSE(career::NetInt(r, "n", 8, 10));
  EXPECT_EQ(career::NetNum(r, "f"), 2.5);
  // A flag is present and not false: "0" and 0 count as set, null as absent.
  EXPECT_TRUE(career::NetFlag(r, "b"));
  EXPECT_TRUE(career::NetFlag(r, "zero"));
  EXPECT_FALSE(career::NetFlag(r, "no"));
  EXPECT_FALSE(career::NetFlag(r, "nul"));
  EXPECT_FALSE(career::NetFlag(r, "missing"));
  EXPECT_FALSE(career::NetFlag(NetValue::array(), "b"));
  EXPECT_EQ(career::NetTextOr(r, "t"), "ok");
  EXPECT_EQ(career::NetTextOr(r, "n"), "");
}

TEST(OnlineRead, TextsAreValidUtf8OfAtMost128Characters) {
  NetValue r = NetValue::object();
  std::string accents;
  // 130 characters of two bytes make 260 bytes, so a limit counted in bytes and one counted in
  // characters give different sizes: 128 against the 256 expected below.
  for (int i = 0; i < 130; ++i)
    accents += "\xC3\xA9";  // two bytes each
  r["long"] = accents;
  // The byte FF occurs in no UTF-8 text, and one such byte gets the whole text refused, not
  // shortened to "ab".
  r["bad"] = std::string("ab\xFF", 3);
  const std::string cut = career::NetTextOr(r, "long");
  EXPECT_EQ(cut.size(), 256u);  // 128 characters, no character split
  EXPECT_FALSE(career::NetText(r, "bad"));
}

TEST(OnlineRead, RewardTiersPayTheirFirstFieldAboveZero) {
  using career::RewardKind;
  struct Case {
    const char* text;
    std::optional<career::Reward> reward;
  };
  // Fields are gold, crystal, item id and item count, in that order. "0_0_2_5" passes over two
  // zeros and pays 5 of item 2, so the amount comes from the fourth field and the item from the
  // third.
  const Case cases[] = {
      {"500_0_0_0", career::Reward{RewardKind::kGold, 500, 0}},
      {"0_20_0_0", career::Reward{RewardKind::kCrystal, 20, 0}},
      {"0_0_2_5", career::Reward{RewardKind::kItem, 5, 2}},
      {"10_20_3_4", career::Reward{RewardKind::kGold, 10, 0}},  // one kind only
      {"00_7", career::Reward{RewardKind::kCrystal, 7, 0}},     // "00" is 0, missing fields 0
      {"0_0_0_0", std::nullopt},
      {"", std::nullopt},
      {"1e99_0_0_0", std::nullopt},  // beyond 10^7 empties the tier
      {"10000001_0_0_0", std::nullopt},
      {"-5_0_0_0", std::nullopt},
      {"1.5_0_0_0", std::nullopt},
      {"abc_5", std::nullopt},
      {"0_0_9_3", std::nullopt},  // no item 9 beside a count
      {"0_0_0_3", std::nullopt},
      {"10_0_9_0", career::Reward{RewardKind::kGold, 10, 0}},  // no count, the id is not read
      // The gold pays; the item id beside the count that does not pay is not read.
      {"10_0_9_3", career::Reward{RewardKind::kGold, 10, 0}},
      {"0_20_abc_3", career::Reward{RewardKind::kCrystal, 20, 0}},
      {"10_abc", career::Reward{RewardKind::kGold, 10, 0}},
  };
  core::Log log;
  for (const Case& c : cases) {
    const auto got = career::ReadReward(c.text, log);
    // Stops the test on a mismatch, since the lines below read c.reward, which must hold a value
    // whenever got does.
    ASSERT_EQ(got.has_value(), c.reward.has_value()) << c.text;
    if (!got) continue;
    EXPECT_EQ(got->kind, c.reward->kind) << c.text;
    EXPECT_EQ(got->amount, c.reward->amount) << c.text;
    EXPECT_EQ(got->item, c.reward->item) << c.text;
  }
}

TEST(OnlineRead, TiersByRank) {
  // Ranks 1 to 3 have a tier each, 4 to 10 share tier 4 and 11 to 50 share tier 5; empty braces
  // mean no tier.
  const std::pair<long long, std::optional<int>> cases[] = {
      {1, 1}, {2, 2}, {3, 3}, {4, 4}, {10, 4}, {11, 5}, {50, 5}, {51, {}}, {0, {}}, {-1, {}}};
  for (const auto& [rank, tier] : cases)
    EXPECT_EQ(career::TierOfRank(rank), tier) << rank;
}

TEST(OnlineRead, CarLimitsCompareAsNumbers) {
  struct Case {
    NetValue limit;
    std::vector<int> admitted;
    std::vector<int> refused;
  };
  // A zero in first place opens the race to any car, as in "00_3", but a later zero adds nothing:
  // "3_5_0" still refuses car 1. Only the first three fields count, so "2_3_4_5" refuses car 5.
  const Case cases[] = {
      {"0", {1, 7, 14}, {}},
      {"00_3", {1, 14}, {}},
      {nullptr, {1, 14}, {}},  // missing
      {"", {1, 14}, {}},
      {"3_5_0", {3, 5}, {1, 4, 14}},
      {"03_5", {3, 5}, {1}},
      {"2_3_4_5", {2, 3, 4}, {5}},
      // A limit naming no car is listed as "any car", and admits any, as it shows.
      {"99_abc", {1, 14}, {}},
      {"abc", {1, 14}, {}},
      {"abc_4", {4}, {1, 14}},
  };
  core::Log log;
  for (const Case& c : cases) {
    NetValue info = NetValue::object();
    // A null limit stands for the key being left out, so the reader meets an absent field, not a
    // JSON null.
    if (!c.limit.is_null()) info["car_type_limit"] = c.limit;
    const career::CarLimit limit = career::ReadCarLimit(info, log);
    for (int car : c.admitted)
      EXPECT_TRUE(limit.Admits(car)) << c.limit << " car " << car;
    for (int car : c.refused)
      EXPECT_FALSE(limit.Admits(car)) << c.limit << " car " << car;
  }
}

TEST(OnlineRead, ExtentFieldsOfAFestival) {
  core::Log log;
  const career::Extent e = career::ReadExtent("slot2_ficon3_4_15", log);
  EXPECT_EQ(e.wheel, "slot2");
  EXPECT_EQ(e.icon, "ficon3");
  EXPECT_EQ(e.coin_look, 4);
  EXPECT_EQ(e.cost, 15);
  // A cost must be a whole number above 0; zero, a negative, a fraction and an absent field leave
  // it empty.
  const std::pair<const char*, std::optional<int>> costs[] = {
      {"slot1_x_1_0", {}}, {"slot1_x_1_-2", {}}, {"slot1_x_1_2.5", {}}, {"slot1_x_1", {}}};
  for (const auto& [text, cost] : costs)
    EXPECT_EQ(career::ReadExtent(text, log).cost, cost) << text;
  EXPECT_EQ(career::ReadExtent("slot1_x_9_5", log).coin_look, 0);
}

TEST(OnlineRead, ARaceIsListedOnlyWithWhatItNeeds) {
  const auto& levels = testing_support::Tables().exl_level_data_info;
  const NetValue good = NetValue::parse(
      R"({"title": "Cup", "start": true, "festival_id": 0, "arena": "map3", "startpoint": 2, "lap": 3})");
  core::Log log;
  const auto race = career::ReadRaceInfo("cup", good, levels, log);
  ASSERT_TRUE(race);
  EXPECT_EQ(race->city, 3);
  EXPECT_EQ(race->startpoint, 2);
  EXPECT_EQ(race->laps, 3);
  EXPECT_FALSE(race->festival());

  // Several values probe an edge: festival id 1001 is one past the 1000 accepted below, and start
  // points 0 and 4 and laps 0 and 100 are refused. Arena 3 fails because a number is no arena
  // name, though "map3" is one.
  const std::pair<const char*, NetValue> breaks[] = {
      {"festival_id", "x"}, {"festival_id", 1001}, {"festival_id", 1.5}, {"arena", "map6"},
      {"arena", 3},         {"startpoint", 0},     {"startpoint", 4},    {"lap", 0},
      {"lap", 100},         {"lap", nullptr}};
  for (const auto& [field, value] : breaks) {
    // A fresh copy for each break keeps the faults apart; otherwise an earlier one could cause the
    // refusal and hide a later field that is not checked.
    NetValue bad = good;
    bad[field] = value;
    EXPECT_FALSE(career::ReadRaceInfo("cup", bad, levels, log)) << field << " " << value;
  }
  // A festival needs no laps.
  NetValue fest = good;
  // Being non-zero, the id makes the race a festival, and the absent lap count is then accepted,
  // where a null one was refused above.
  fest["festival_id"] = 1000;
  fest.erase("lap");
  EXPECT_TRUE(career::ReadRaceInfo("fest", fest, levels, log));
  // Keys reach the save: empty, not UTF-8 or over 128 bytes is not listed.
  for (const std::string& key : {std::string(), std::string(129, 'k'), std::string("a\xC0", 2)})
    EXPECT_FALSE(career::ReadRaceInfo(key, good, levels, log)) << key.size();
  EXPECT_TRUE(career::ReadRaceInfo(std::string(128, 'k'), good, levels, log));
  EXPECT_FALSE(career::ReadRaceInfo("cup", NetValue::array(), levels, log));
}

}  // namespace
