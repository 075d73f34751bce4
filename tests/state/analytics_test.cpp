/*
 * Pins the exact event and detail strings that analytics builds, and the order in which a race
 * start sends them over the bridge.
 */
#include <gtest/gtest.h>

#include "state/analytics.hpp"
#include "support/game_fixture.hpp"

namespace {

TEST(Analytics, DetailFormats) {
  EXPECT_EQ(analytics::LevelKey(3, 7), "level_3_7");
  EXPECT_EQ(analytics::AtLevel(5, 2, 4), "5_level_2_4");
  EXPECT_EQ(analytics::RaceTimeEvent(1, 3), "lv_1_3_time");
  EXPECT_EQ(analytics::CarUpgrade(4, "speed", 6), "4_speed_6");
  EXPECT_EQ(analytics::Tutor(2), "tutor_2");
  EXPECT_EQ(analytics::CarUpgradeKind(4, 1, 2), "4_hp_2");
  EXPECT_EQ(analytics::CarUpgradeKind(4, 4, 10), "4_ctrl_10");
  EXPECT_EQ(analytics::MainLevelKey(102), "level_102");
  EXPECT_EQ(analytics::RoleUpgrade(3, 7), "3_7");
  // A whole number of seconds is written without a decimal part.
  EXPECT_EQ(analytics::RaceTime(7.5), "7.5");
  EXPECT_EQ(analytics::RaceTime(42), "42");
}

TEST(Analytics, RaceBeginSendsTheDetailThenTheLevelEvent) {
  testing_support::GameFixture f;
  analytics::RaceBegin(f.game().bridge, 1, 2);
  const auto& lines = f.bridge().record().Lines();
  // Must stop the test when it fails: size() is unsigned, so size() - 2 would wrap round on a
  // shorter record.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], "EventNoticeEx race_begin level_1_2");
  EXPECT_EQ(lines.back(), "EventNoticeLevel level_1_2 \"\" 1");
}

}  // namespace
