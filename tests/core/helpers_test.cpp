/*
 * Checks small helpers that share no state, so each test stands alone. The random helpers take the
 * uniform draw as an argument, which lets the tests name exact results; only SeededRandom makes
 * its own numbers. StringList objects remember earlier lookups, so the order of calls on one
 * object matters where the memo is tested.
 */
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "core/format.hpp"
#include "core/lists.hpp"
#include "core/random.hpp"
#include "core/string_list.hpp"
#include "core/vector3.hpp"

namespace {

// Counts RandomInt results over an even sweep of the uniform draw.
std::map<int, int> Sweep(int min, int max, int steps) {
  // The draws i / steps cover 0 up to but not including 1 evenly, so the counts are exact and not
  // just likely.
  std::map<int, int> counts;
  for (int i = 0; i < steps; ++i)
    ++counts[core::RandomInt(static_cast<double>(i) / steps, min, max)];
  return counts;
}

TEST(RandomInt, EndsAreHalfAsLikely) {
  // The result is the nearest whole number on the way from min to max. From 0 to 10 each inner
  // value takes a tenth of the draws, 10000 of 100000, while 0 and 10 have only half an interval
  // within the range and take 5000 each.
  auto c = Sweep(0, 10, 100000);
  ASSERT_EQ(c.size(), 11u);
  for (int v = 1; v <= 9; ++v)
    EXPECT_EQ(c[v], 10000) << v;
  EXPECT_EQ(c[0], 5000);
  EXPECT_EQ(c[10], 5000);

  auto three = Sweep(1, 3, 1000);
  EXPECT_EQ(three[1], 250);
  EXPECT_EQ(three[2], 500);
  EXPECT_EQ(three[3], 250);
  auto two = Sweep(1, 2, 1000);
  EXPECT_EQ(two[1], 500);
  EXPECT_EQ(two[2], 500);
}

TEST(RandomInt, EqualBoundsAndTheLastDraw) {
  for (double r : {0.0, 0.5, 0.999999})
    EXPECT_EQ(core::RandomInt(r, 5, 5), 5);
  // 1 + 0.9999999 * 9 is just under 10 and rounds to it, so the top value is reached but not
  // passed.
  EXPECT_EQ(core::RandomInt(0.9999999, 1, 10), 10);
  EXPECT_DOUBLE_EQ(core::RandomFloat(0.5, 2, 4), 3);
}

TEST(RandomMember, EmptyListGivesNothing) {
  EXPECT_FALSE(core::GetRandomMember(0.3, std::vector<int>{}).has_value());
  EXPECT_EQ(core::GetRandomMember(0.0, std::vector<int>{7, 8, 9}), 7);
  EXPECT_EQ(core::GetRandomMember(0.99, std::vector<int>{7, 8, 9}), 9);
}

TEST(SeededRandom, SameSeedSameSequence) {
  core::SeededRandom a(42), b(42), c(43);
  for (int i = 0; i < 5; ++i) {
    // Both generators must be stepped once a round, or the equal seeds would be compared at
    // different places in the sequence.
    const double r = a.Uniform();
    EXPECT_EQ(r, b.Uniform());
    EXPECT_GE(r, 0);
    EXPECT_LT(r, 1);
  }
  EXPECT_NE(a.Next(), c.Next());
}

TEST(StringList, PartsOfText) {
  core::StringList s;
  struct Case {
    std::string text;
    int n;
    std::optional<std::string> part;
  };
  // Parts count from 1. An empty part is present and gives "", while a part beyond the last gives
  // no value; callers have to tell the two apart.
  const Case cases[] = {
      {"1_5_6", 2, "5"}, {"1__6", 2, ""},   {"1_5", 3, std::nullopt},
      {"1_5_6", 1, "1"}, {"1_5_6", 3, "6"}, {"abc", 1, "abc"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(s.GetStringData(c.text, c.n), c.part) << c.text << c.n;
  EXPECT_EQ(s.GetStringData(125.0, 1), "125");
  EXPECT_EQ(core::StringList::GetStringPartCount("1_5_6"), 3);
  EXPECT_EQ(core::StringList::GetStringPartCount("1 5", ' '), 2);
  // A range of parts comes back with the separators between them kept.
  EXPECT_EQ(s.GetStringData("a_b_c_d", 2, 3, '_'), "b_c");
}

TEST(StringList, MemoKeepsSeparatorsApart) {
  core::StringList s;
  // The same text is first looked up with a space and then with an underscore. A memo keyed by the
  // text alone would answer the later calls with the whole "1_2_3".
  EXPECT_EQ(s.GetStringData("1_2_3", 1, ' '), "1_2_3");
  EXPECT_FALSE(s.GetStringData("1_2_3", 2, ' ').has_value());
  EXPECT_EQ(s.GetStringData("1_2_3", 1), "1");
  EXPECT_EQ(s.GetStringData("1_2_3", 2), "2");
  EXPECT_EQ(s.GetStringData("1_2_3", 3), "3");
  const auto size = s.MemoSize();
  (void)s.GetStringData("1_2_3", 2);
  EXPECT_EQ(s.MemoSize(), size);  // a repeated lookup adds nothing
}

TEST(StringList, ArrayAppendsToTheGivenList) {
  std::vector<std::string> list{"x", "y"};
  auto& out = core::StringList::GetStringArray("3 7", ' ', list);
  // The result refers to the caller's own list, so it is valid only as long as that list.
  EXPECT_EQ(&out, &list);
  EXPECT_EQ(list, (std::vector<std::string>{"x", "y", "3", "7"}));
}

TEST(Format, TimeSecMsecStr) {
  // Tenths are cut off and not rounded: 59.99 gives "59.9", where rounding would show a full
  // minute. 2.3 must stay "2.3" although its binary value lies just below. Negative and non-finite
  // times read as zero.
  const std::pair<double, const char*> cases[] = {
      {2.39, "2.3"},
      {5, "5.0"},
      {-1, "0.0"},
      {0, "0.0"},
      {2.3, "2.3"},
      {0.09, "0.0"},
      {59.99, "59.9"},
      {std::numeric_limits<double>::quiet_NaN(), "0.0"},
      {std::numeric_limits<double>::infinity(), "0.0"},
      {123456.78, "123456.7"},
      {1e12 + 0.25, "1000000000000.2"},
  };
  for (auto [secs, text] : cases)
    EXPECT_EQ(core::TimeSecMsecStr(secs), text) << secs;
}

TEST(Format, ShortestNumbers) {
  EXPECT_EQ(core::NumberText(150), "150");
  EXPECT_EQ(core::NumberText(7.5), "7.5");
  EXPECT_EQ(core::NumberText(0.2), "0.2");
  // Negative zero loses its sign, so no "-0" is shown.
  EXPECT_EQ(core::NumberText(-0.0), "0");
}

// Half a percent goes up, so 0.005 gives 1 and 0.004 gives 0. Ratios above 1 are not capped.
TEST(Format, WholePercentsRoundToTheNearest) {
  // 0.07 * 100 and 0.29 * 100 fall just short of the whole number in binary.
  const std::pair<double, int> cases[] = {{0.07, 7}, {0.29, 29}, {0.2, 20},  {1.8, 180},
                                          {0, 0},    {0.005, 1}, {0.004, 0}, {2.25, 225}};
  for (auto [ratio, percent] : cases)
    EXPECT_EQ(core::WholePercent(ratio), percent) << ratio;
}

TEST(Lists, RemoveAndEmpty) {
  std::vector<int> list{1, 2, 3, 2};
  EXPECT_FALSE(core::TableRemove(list, 9));
  EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 2}));
  // Only the first match goes; the 2 at the end stays and the order is kept.
  EXPECT_TRUE(core::TableRemove(list, 2));
  EXPECT_EQ(list, (std::vector<int>{1, 3, 2}));
  auto* same = &list;
  core::TableEmpty(*same);
  EXPECT_TRUE(list.empty());
}

TEST(Vector3, Operations) {
  core::Vector3 v{3, 4, 0};
  EXPECT_DOUBLE_EQ(v.Length(), 5);
  EXPECT_EQ(v.Add({1, 1, 1}), (core::Vector3{4, 5, 1}));
  EXPECT_EQ(v.Sub({1, 1, 1}), (core::Vector3{2, 3, -1}));
  // This is the squared distance, 9 + 16, with no root taken.
  EXPECT_DOUBLE_EQ(v.Distance2(core::zero), 25);
  EXPECT_DOUBLE_EQ(v.Dot({1, 2, 3}), 11);
  v.Normalize();
  EXPECT_DOUBLE_EQ(v.Length(), 1);
  core::Vector3 z;
  // A vector of length zero has no direction and stays as it is; dividing by its length would give
  // NaN.
  z.Normalize();
  EXPECT_EQ(z, core::zero);
  EXPECT_EQ((core::Vector3{1, 2.5, -3}).Print(), "(1,2.5,-3)");
}

TEST(Copy, ValueCopyOfARecordHoldingAList) {
  struct Row {
    std::vector<int> list;
  };
  Row source{{1, 2}};
  Row copy = source;  // records are values: a copy owns its lists
  copy.list.push_back(3);
  EXPECT_EQ(source.list, (std::vector<int>{1, 2}));
  EXPECT_NE(copy.list.data(), source.list.data());
}

}  // namespace
