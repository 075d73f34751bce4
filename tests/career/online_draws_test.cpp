// The draws made from the online records: the wheel's slot and the matching screen's
// opponents, each with scripted random numbers.

#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "career/online/online_records.hpp"

namespace {

using career::NetValue;
using career::PrizeSlot;

// The records are copied into a vector because ReadPrizeSlots takes a pointer to one, with null
// standing for no list at all. The vector ends with this call, so the slots have to come back by
// value.
std::array<PrizeSlot, 8> Slots(const NetValue& records) {
  std::vector<NetValue> list(records.begin(), records.end());
  return career::ReadPrizeSlots(&list);
}

TEST(OnlineDraws, SharesBecomePartsOfTenThousand) {
  const auto slots = Slots(NetValue::parse(
      R"([{"reward_probability": 0.7, "rewardnum": 1}, {"reward_probability": 0.00011, "rewardnum": "3"},
          {"reward_probability": 1.5, "rewardnum": 0}, {"reward_probability": -1, "rewardnum": -4},
          {"reward_probability": "0.25", "rewardnum": 2.5}, {"reward_probability": "NaN", "rewardnum": "x"},
          {}])"));
  // Only seven records are given, so the eighth slot has no record and stays at zero. 0.00011 is
  // 1.1 parts and counts as 2, 1.5 is held at the full 10000, and -1 and "NaN" give 0. Numbers
  // written as text are read like numbers.
  const int shares[] = {7000, 2, 10000, 0, 2500, 0, 0, 0};
  // Prizes need a whole count above zero: 1 and "3" pass, while 0, -4, 2.5 and "x" do not. Share
  // and prizes are read apart, so slot 3 has the full share and still nothing to give.
  const bool prizes[] = {true, true, false, false, false, false, false, false};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(slots[i].share, shares[i]) << "slot " << i + 1;
    EXPECT_EQ(slots[i].has_prizes, prizes[i]) << "slot " << i + 1;
  }
  // Only the first eight records count; none at all is no share and no prizes.
  EXPECT_EQ(career::ReadPrizeSlots(nullptr)[0].share, 0);
}

TEST(OnlineDraws, SlotPick) {
  // Gives all eight slots the same share and each its own prize flag. An empty brace list for the
  // flags makes every slot empty.
  const auto even = [](int share, std::array<bool, 8> prizes) {
    std::array<PrizeSlot, 8> s{};
    for (int i = 0; i < 8; ++i)
      s[i] = {share, prizes[i]};
    return s;
  };
  const std::array<bool, 8> all{true, true, true, true, true, true, true, true};
  struct Case {
    const char* what;
    std::array<PrizeSlot, 8> slots;
    int r;
    int slot;
  };
  // A draw r lies in 1 to 10000 and falls to the first slot whose running total of shares reaches
  // it, so with shares of 1250 the draw 1250 is slot 1 and 1251 is slot 2. Shares of 250 add to
  // 2000 a pass: 2100 is 100 into the second pass and gives slot 1, while 9000 lies beyond the
  // 8000 of four passes and ends at slot 8.
  const Case cases[] = {
      {"first share", even(1250, all), 1, 1},
      {"end of the first share", even(1250, all), 1250, 1},
      {"second share", even(1250, all), 1251, 2},
      {"last share", even(1250, all), 10000, 8},
      // An empty slot passes its draws on to the next slot with prizes.
      {"empty slot", even(1250, {false, true, true, true, true, true, true, true}), 100, 2},
      {"wraps to slot 1", even(1250, {true, false, false, false, false, false, false, false}), 9000,
       1},
      {"all empty", even(1250, {}), 5000, 8},
      // Shares adding to 0.2: the top fifth finds nothing in four passes.
      {"short shares, low", even(250, all), 1500, 6},
      {"short shares, top fifth", even(250, all), 9000, 8},
      {"short shares, second pass", even(250, all), 2100, 1},
      {"no shares", even(0, all), 1, 8},
  };
  for (const Case& c : cases)
    EXPECT_EQ(career::PickSlot(c.slots, c.r), c.slot) << c.what;
  // A slot with no share but prizes takes the draws of an empty slot before it.
  std::array<PrizeSlot, 8> s{};
  // 2000 lies in slot 1's range of 1 to 5000. The search onward from there asks only for prizes;
  // one that skipped slots without a share would reach slot 3.
  s[0] = {5000, false};
  s[1] = {0, true};
  s[2] = {5000, true};
  EXPECT_EQ(career::PickSlot(s, 2000), 2);
}

// Random numbers as a test scripts them: each draw takes the next value given, then
// walks its range upwards once the script runs out.
class Script {
 public:
  explicit Script(std::deque<int> values) : values_(std::move(values)) {}
  int operator()(int min, int max) {
    draws.push_back({min, max});
    // The counter runs on across calls whatever their ranges, so repeated draws from one range
    // differ until it is used up, and a loop that draws until values are distinct can end. Three
    // draws from 1 to 3 give 1, 2, 3; a draw from 10 to 14 after them gives 13.
    if (values_.empty()) return min + static_cast<int>(next_++ % (max - min + 1));
    const int v = values_.front();
    values_.pop_front();
    // A scripted value outside the range asked for shows that the draws came in another order than
    // the script expects.
    EXPECT_GE(v, min);
    EXPECT_LE(v, max);
    return v;
  }
  std::vector<std::pair<int, int>> draws;

 private:
  std::deque<int> values_;
  unsigned next_ = 0;
};

// Row i is named after its rank, so a test can read from the name which row was taken. Cars stay
// within 1 to 14 and roles within 1 to 5, because a row with values out of range would lose its
// place to a generated opponent.
NetValue Rows(int n) {
  NetValue rows = NetValue::array();
  for (int i = 1; i <= n; ++i)
    rows.push_back({{"user_name", "u" + std::to_string(i)},
                    {"score", 60000 + i},
                    {"car_type", 1 + i % 14},
                    {"role_id", 1 + i % 5},
                    {"hp", 2},
                    {"speed", 3},
                    {"acc", 4},
                    {"ctrl", 5}});
  return rows;
}

// A generated opponent's name is a number and a leaderboard name is text; the "#" keeps the two
// apart in the expected lists.
std::string NameOf(const data::OnlineOpponent& o) {
  if (const int* k = std::get_if<int>(&o.name)) return "#" + std::to_string(*k);
  return std::get<std::string>(o.name);
}

TEST(OnlineDraws, OpponentsFromTheLeaderboardThenGenerated) {
  struct Case {
    const char* what;
    int rows;
    std::optional<long long> excluded;
    std::deque<int> script;
    std::vector<std::string> names;
  };
  // Up to seven rows are all taken in order and the excluded rank is not applied, so u2 still
  // races in the third case. With forty rows the ranks are drawn: 5 is refused as the own rank,
  // the second 40 as a repeat, then 5 once more, which leaves 40, 1, 12, 13, 30, 2, 7. Generated
  // opponents count from #1 whatever slot they fill.
  const Case cases[] = {
      {"no leaderboard",
       0,
       {},
       {5, 9, 9, 17, 2, 3, 4, 1, 2, 3, 4, 5, 1, 2, 3, 4},
       {"#1", "#2", "#3", "#4", "#5", "#6", "#7"}},
      {"three rows", 3, {}, {}, {"u1", "u2", "u3", "#1", "#2", "#3", "#4"}},
      {"seven rows, the own rank too", 7, 2, {}, {"u1", "u2", "u3", "u4", "u5", "u6", "u7"}},
      // Forty rows: seven distinct ranks in draw order, never the own rank 5.
      {"forty rows",
       40,
       5,
       {5, 40, 40, 1, 12, 5, 13, 30, 2, 7},
       {"u40", "u1", "u12", "u13", "u30", "u2", "u7"}},
  };
  for (const Case& c : cases) {
    const NetValue rows = Rows(c.rows);
    std::vector<NetValue> list(rows.begin(), rows.end());
    career::OpponentDraw in;
    // The draw gets a pointer into this scope, so the list must outlive the call. No leaderboard
    // is passed as null and not as an empty list.
    in.ranks = c.rows > 0 ? &list : nullptr;
    in.excluded_rank = c.excluded;
    in.player_car = 2;
    in.player_levels = {6, 7, 8, 9};
    Script script(c.script);
    const data::OnlineRace race =
        career::DrawOpponents(in, [&script](int a, int b) { return script(a, b); });
    ASSERT_EQ(race.opponents.size(), 7u) << c.what;
    std::vector<std::string> names;
    for (const auto& o : race.opponents)
      names.push_back(NameOf(o));
    EXPECT_EQ(names, c.names) << c.what;
    std::set<std::string> ids(race.name_ids.begin(), race.name_ids.end());
    // A set drops repeats, so equal sizes mean that all the name ids differ. This holds even where
    // the leaderboard fills every slot.
    EXPECT_EQ(ids.size(), race.name_ids.size()) << c.what;
    for (const auto& id : race.name_ids)
      EXPECT_EQ(id.size(), 4u) << id;
  }
}

TEST(OnlineDraws, GeneratedOpponentsDriveNearThePlayersCar) {
  for (const bool limited : {false, true}) {
    career::OpponentDraw in;
    in.player_car = 2;
    in.car_limited = limited;
    in.player_levels = {6, 7, 8, 9};
    // With no script the draws walk upwards through their ranges, so the seven opponents spread
    // over the cars allowed and don't repeat one value.
    Script script({});
    const data::OnlineRace race =
        career::DrawOpponents(in, [&script](int a, int b) { return script(a, b); });
    for (const auto& o : race.opponents) {
      EXPECT_EQ(o.levels, (data::AiLevels{6, 7, 8, 9}));
      EXPECT_GE(o.car_id, limited ? 2 : 1);
      EXPECT_LE(o.car_id, limited ? 2 : 5);
    }
  }
  // Names are drawn again until distinct, and written with four digits.
  career::OpponentDraw in;
  // The second 42 is refused as a repeat and uses up a draw, so 7 becomes the second id and 100
  // the third.
  Script script({42, 42, 7, 100, 1, 2, 3, 4});
  const data::OnlineRace race =
      career::DrawOpponents(in, [&script](int a, int b) { return script(a, b); });
  EXPECT_EQ(race.name_ids[0], "0042");
  EXPECT_EQ(race.name_ids[1], "0007");
  EXPECT_EQ(race.name_ids[2], "0100");
}

TEST(OnlineDraws, ARowThatCannotRaceLeavesItsSlotToAGeneratedOpponent) {
  NetValue rows = Rows(3);
  // Role 9 is out of range and "eleven" is no number. Either one alone drops the whole row, here
  // u2 and u3, and only u1 is left.
  rows[1]["role_id"] = 9;
  rows[2]["hp"] = "eleven";
  std::vector<NetValue> list(rows.begin(), rows.end());
  career::OpponentDraw in;
  in.ranks = &list;
  Script script({});
  const data::OnlineRace race =
      career::DrawOpponents(in, [&script](int a, int b) { return script(a, b); });
  std::vector<std::string> names;
  for (const auto& o : race.opponents)
    names.push_back(NameOf(o));
  EXPECT_EQ(names, (std::vector<std::string>{"u1", "#1", "#2", "#3", "#4", "#5", "#6"}));
}

}  // namespace
