/*
 * Checks the task, achievement and racer title tables against known rows, payments and limits.
 * Rows are fetched by a number starting at 1, and a number outside the table gives a null pointer.
 * Titles need a level and a number within that level, and their bonuses are percentages applied to
 * a base value.
 */
#include <gtest/gtest.h>

#include "support/game_fixture.hpp"

namespace {

using Payment = data::RewardRow::Payment;

TEST(TaskTable, GivenRowsAndPayments) {
  const auto& tasks = testing_support::Tables().exl_task_data;
  EXPECT_EQ(tasks.task_size, 3);
  EXPECT_EQ(tasks.task_num, 10);
  EXPECT_EQ(tasks.Row(1)->name, "task_reshen_name");
  EXPECT_EQ(tasks.Row(1)->info, "task_reshen_info");
  EXPECT_EQ(tasks.Row(4)->count, 6);
  EXPECT_EQ(tasks.Row(6)->name, "task_tisheng_name");
  // The two payment fields are separate amounts, and swapping them would change what is paid: row
  // 3 fills the second, row 8 the first.
  EXPECT_EQ(tasks.Row(3)->Pay(), (Payment{0, 2}));
  EXPECT_EQ(tasks.Row(8)->Pay(), (Payment{500, 0}));
  EXPECT_EQ(tasks.Row(6)->Pay(), (Payment{0, 1}));
  EXPECT_EQ(tasks.Row(0), nullptr);
  EXPECT_EQ(tasks.Row(11), nullptr);
}

TEST(AchievementTable, GivenRowsAndPayments) {
  const auto& a = testing_support::Tables().exl_achive_data;
  EXPECT_EQ(a.achive_size, 19);
  EXPECT_EQ(a.Row(6)->name, "achive_saiche_3_name");
  EXPECT_EQ(a.Row(6)->count, 10);
  EXPECT_EQ(a.Row(2)->Pay(), (Payment{3000, 0}));
  EXPECT_EQ(a.Row(19)->Pay(), (Payment{10000, 0}));
  EXPECT_EQ(a.Row(17)->count, 500);
  EXPECT_EQ(a.Row(20), nullptr);
}

TEST(TitleTable, LevelsFromStarsAndExactBonuses) {
  const auto& t = testing_support::Tables().racer_title_data;
  // Level 0 means no title level yet. A level starts on its exact star count, 6 for level 1 and
  // 180 for level 6, which is the highest.
  for (auto [stars, level] : std::vector<std::pair<int, int>>{
           {0, 0}, {5, 0}, {6, 1}, {19, 1}, {20, 2}, {179, 5}, {180, 6}, {1000, 6}})
    EXPECT_EQ(t.LevelForStars(stars), level) << stars;
  EXPECT_EQ(t.TitleCount(1), 4);
  EXPECT_EQ(t.TitleCount(2), 6);
  EXPECT_EQ(t.TitleCount(3), 7);
  EXPECT_EQ(t.TitleCount(6), 8);
  EXPECT_EQ(t.TitleCount(0), 0);
  EXPECT_EQ(t.TitleCount(7), 0);
  // Level 1 has four titles, so a fifth is null even though higher levels have one.
  EXPECT_EQ(t.Title(1, 5), nullptr);
  EXPECT_EQ(t.Title(0, 1), nullptr);
  EXPECT_EQ(t.property_symbol.control, "caokong_title");
  EXPECT_EQ(t.levels[3].racer_level_icon, "title_logo4");

  const auto* lv6_7 = t.Title(6, 7);
  ASSERT_NE(lv6_7, nullptr);
  EXPECT_EQ(lv6_7->title_name, "title_lv6_7");
  EXPECT_EQ(lv6_7->property, (data::TitleBonus{-70, 20, 0, 0, 0}));
  // The comparison is exact, so even a last-digit rounding error fails. A bonus of -70 leaves 30
  // per cent: 40 × 30 / 100 = 12.
  EXPECT_EQ(data::TitleTable::Apply(40, lv6_7->property.hp), 12.0);
  EXPECT_EQ(data::TitleTable::Apply(100, lv6_7->property.speed), 120.0);
  EXPECT_EQ(t.Title(4, 6)->property, (data::TitleBonus{0, 0, 15, 7, 0}));
  EXPECT_EQ(t.Title(5, 8)->property.gold, 35);
}

}  // namespace
