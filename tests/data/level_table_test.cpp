// Level keys, the content rows' promises, and the two run-time rewrites of level rows.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "support/game_fixture.hpp"

namespace {

using testing_support::Tables;

TEST(LevelKeys, ParseAndPrint) {
  EXPECT_EQ(data::ParseLevelKey("level_103_2"), (data::LevelKey{103, 2}));
  EXPECT_EQ(data::ParseLevelKey("level_0_0"), (data::LevelKey{0, 0}));
  for (const char* bad : {"", "level_", "level_1", "level_1_", "level__1", "level_1_x", "lvl_1_1",
                          "level_-1_1", "level_1_1_1", "level_99999999999_1", "level_01_1"})
    EXPECT_EQ(data::ParseLevelKey(bad), std::nullopt) << bad;
  EXPECT_EQ(data::LevelKeyText({6, 18}), "level_6_18");
}

TEST(LevelKeys, EveryKeyTheGameBuildsAndNoOther) {
  const auto& levels = Tables().exl_level_data;
  const auto& info = Tables().exl_level_data_info;
  EXPECT_EQ(levels.Rows().size(), 88u);
  for (int m = 1; m <= 6; ++m) {
    for (int s = 1; s <= info.LevelCount(m); ++s)
      EXPECT_NE(levels.Find(m, s), nullptr);
    EXPECT_EQ(levels.Find(m, info.LevelCount(m) + 1), nullptr);
  }
  for (int c = 100; c <= 105; ++c)
    for (int r = 1; r <= 3; ++r)
      EXPECT_NE(levels.Find(c, r), nullptr);
  for (int d = 1; d <= 8; ++d)
    EXPECT_NE(levels.Find(200, d), nullptr);
  EXPECT_NE(levels.Find("level_300_1"), nullptr);
  EXPECT_EQ(levels.Find(200, 9), nullptr);
  EXPECT_EQ(levels.Find(106, 1), nullptr);
  EXPECT_EQ(levels.Find("level_1_01"), nullptr);
  EXPECT_EQ(levels.Find("nonsense"), nullptr);
}

// Each level's name symbol and dialogue lines are named after its key.
TEST(LevelContent, NameAndDialogueSymbolsFollowTheLevelKey) {
  const auto& story = Tables().exl_story_data;
  for (const auto& [key, row] : Tables().exl_level_data.Rows()) {
    const std::string text = data::LevelKeyText(key);
    SCOPED_TRACE(text);
    EXPECT_EQ(row.m_name_map_lv, "name_" + text);
    const auto* lines = story.Find(key.main, key.secondary);
    if (lines == nullptr) continue;
    // "s_<m>_<k>" on a map's first level, "s_<m>_<s>_<k>" elsewhere.
    const std::string prefix =
        key.secondary == 1 && key.main <= 6
            ? "s_" + std::to_string(key.main) + "_"
            : "s_" + std::to_string(key.main) + "_" + std::to_string(key.secondary) + "_";
    for (std::size_t k = 0; k < lines->size(); ++k)
      EXPECT_EQ((*lines)[k].talk_id, prefix + std::to_string(k + 1));
  }
}

// What the achievements, the world map and the race need from the content rows.
TEST(LevelContent, ModesStarsAndUnlocksFitTheCareer) {
  const auto& levels = Tables().exl_level_data;
  const auto& info = Tables().exl_level_data_info;
  std::map<int, int> modes;
  std::vector<data::LevelKey> career;  // the order a player meets the levels
  for (int m = 1; m <= 6; ++m) {
    for (int s = 1; s <= info.LevelCount(m); ++s)
      career.push_back({m, s});
    for (int r = 1; r <= 3; ++r)
      career.push_back({99 + m, r});
  }
  int stars_before = 0;
  for (const data::LevelKey& key : career) {
    const data::LevelRow& row = *levels.Find(key);
    SCOPED_TRACE(data::LevelKeyText(key));
    ++modes[row.m_Mode];
    // A level never asks for more stars than the levels before it can give.
    EXPECT_LE(row.m_unlockCount, stars_before);
    stars_before += 3;
    if (row.m_Mode == data::kModeDuel) {
      EXPECT_EQ(row.m_aiCount, 1);
    }
    if (row.m_Mode == data::kModeNoItems) {
      EXPECT_EQ(row.Target(8) + row.Target(9) + row.Target(10) + row.Target(12), 0);
      EXPECT_EQ(row.m_aiDif, (std::array<int, 7>{}));
    }
    // Race time and lap time mean nothing in an elimination race.
    if (row.m_Mode == data::kModeElimination) {
      EXPECT_EQ(row.Target(4) + row.Target(6), 0);
    }
    for (int slot = 1; slot <= 3; ++slot)
      EXPECT_LE(row.Target(slot), row.m_aiCount + 1);
  }
  EXPECT_GE(modes[data::kModeItemRace], 30);
  EXPECT_GE(modes[data::kModeDuel], 10);
  EXPECT_GE(modes[data::kModeElimination], 10);
  EXPECT_GE(modes[data::kModeNoItems], 1);
  // The first level of each map opens with the map's title card and voice line.
  for (int m = 1; m <= 6; ++m) {
    const data::LevelRow& first = *levels.Find(m, 1);
    EXPECT_EQ(first.story_title, "story_0" + std::to_string(m));
    EXPECT_EQ(first.story_title_voice, m);
  }
  // Later maps are harder: stronger AI cars, locked behind more stars.
  for (int m = 2; m <= 6; ++m) {
    EXPECT_GT(levels.Find(m, 1)->m_unlockCount, levels.Find(m - 1, 1)->m_unlockCount);
    const auto best_car = [&](int map) {
      const auto& cars = levels.Find(map, 1)->m_aiTypeList;
      return *std::max_element(cars.begin(), cars.end());
    };
    EXPECT_GT(best_car(m), best_car(m - 1));
    EXPECT_GE(levels.Find(m, 1)->m_aiLevel[0].hp, levels.Find(m - 1, 1)->m_aiLevel[0].hp);
  }
}

TEST(LevelContent, OnlineRowCarriesSevenSlots) {
  const data::LevelRow& online = *Tables().exl_level_data.Find(data::LevelTable::kOnlineKey);
  EXPECT_EQ(online.m_aiCount, 7);
  EXPECT_TRUE(online.m_playernames.empty());
  EXPECT_TRUE(online.m_playernameids.empty());
}

data::OnlineRace SampleRace() {
  data::OnlineRace race;
  race.city = 3;
  race.startpoint = 2;
  race.laps = 2;
  race.mode = data::kModeItemRace;
  race.name_ids = {"0042", "0007"};
  race.opponents = {{4, 6, {2, 5, 1, 4}, std::string("Ryo")},
                    {2, 3, {1, 1, 1, 1}, 1},
                    {5, 14, {10, 10, 10, 10}, 2}};
  return race;
}

TEST(OnlineRow, RewriteChangesOnlyTheRaceFields) {
  data::GameData tables = Tables();
  const data::LevelRow before = *tables.exl_level_data.Find(300, 1);
  ASSERT_TRUE(tables.exl_level_data.RewriteOnlineRow(SampleRace()));
  const data::LevelRow& row = *tables.exl_level_data.Find(300, 1);
  EXPECT_EQ(row.m_city, 3);
  EXPECT_EQ(row.m_startpoint_id, 2);
  EXPECT_EQ(row.m_maxRound, 2);
  EXPECT_EQ(row.m_Mode, 1);
  EXPECT_EQ(row.m_aiRoleList[0], 4);
  EXPECT_EQ(row.m_aiTypeList[0], 6);
  EXPECT_EQ(row.m_aiLevel[0], (data::AiLevels{2, 5, 1, 4}));
  EXPECT_EQ(row.m_aiTypeList[2], 14);
  ASSERT_EQ(row.m_playernames.size(), 3u);
  EXPECT_EQ(std::get<std::string>(row.m_playernames[0]), "Ryo");
  EXPECT_EQ(std::get<int>(row.m_playernames[2]), 2);
  EXPECT_EQ(row.m_playernameids, (std::vector<std::string>{"0042", "0007"}));
  // Slots nobody was written into and the other fields stay as stored.
  EXPECT_EQ(row.m_aiRoleList[3], before.m_aiRoleList[3]);
  EXPECT_EQ(row.m_aiCount, before.m_aiCount);
  EXPECT_EQ(row.target, before.target);
  // The shared tables are untouched: a fresh game has fresh rows.
  EXPECT_EQ(Tables().exl_level_data.Find(300, 1)->m_city, before.m_city);

  // A festival race: elimination without laps; the names are replaced, not appended.
  data::OnlineRace festival = SampleRace();
  festival.mode = data::kModeElimination;
  festival.laps = 0;
  festival.opponents.resize(1);
  ASSERT_TRUE(tables.exl_level_data.RewriteOnlineRow(festival));
  EXPECT_EQ(row.m_Mode, 3);
  EXPECT_EQ(row.m_maxRound, 0);
  EXPECT_EQ(row.m_playernames.size(), 1u);
}

TEST(OnlineRow, OutsideValuesOutOfRangeAreRefusedWholesale) {
  using Breaker = void (*)(data::OnlineRace&);
  const std::vector<std::pair<const char*, Breaker>> cases = {
      {"city 0", [](data::OnlineRace& r) { r.city = 0; }},
      {"city 6", [](data::OnlineRace& r) { r.city = 6; }},
      {"start layout 4", [](data::OnlineRace& r) { r.startpoint = 4; }},
      {"negative laps", [](data::OnlineRace& r) { r.laps = -1; }},
      {"role 6", [](data::OnlineRace& r) { r.opponents[1].role_id = 6; }},
      {"car 15", [](data::OnlineRace& r) { r.opponents[2].car_id = 15; }},
      {"level 11", [](data::OnlineRace& r) { r.opponents[0].levels.ctrl = 11; }},
      {"level 0", [](data::OnlineRace& r) { r.opponents[0].levels.hp = 0; }},
      {"name index past the ids", [](data::OnlineRace& r) { r.opponents[1].name = 3; }},
      {"eight opponents", [](data::OnlineRace& r) { r.opponents.resize(8, r.opponents[1]); }},
  };
  data::GameData tables = Tables();
  const data::LevelRow before = *tables.exl_level_data.Find(300, 1);
  for (const auto& [name, breaker] : cases) {
    data::OnlineRace race = SampleRace();
    breaker(race);
    EXPECT_FALSE(tables.exl_level_data.RewriteOnlineRow(race)) << name;
    const data::LevelRow& row = *tables.exl_level_data.Find(300, 1);
    EXPECT_EQ(row.m_city, before.m_city) << name;
    EXPECT_EQ(row.m_aiRoleList, before.m_aiRoleList) << name;
    EXPECT_TRUE(row.m_playernames.empty()) << name;
  }
}

TEST(CupRivals, RoundTwoTakesTheRecordedRivals) {
  data::GameData tables = Tables();
  auto& levels = tables.exl_level_data;
  const data::LevelRow before = *levels.Find(101, 2);
  const data::CupRival rivals[] = {{3, 9}, {0, 0}};
  ASSERT_TRUE(levels.SetCupRivals(101, rivals));
  const data::LevelRow& row = *levels.Find(101, 2);
  EXPECT_EQ(row.m_aiRoleList[0], 3);
  EXPECT_EQ(row.m_aiTypeList[0], 9);
  // No rival recorded for slot 2: it keeps the row's own racer.
  EXPECT_EQ(row.m_aiRoleList[1], before.m_aiRoleList[1]);
  EXPECT_EQ(row.m_aiTypeList[1], before.m_aiTypeList[1]);
  EXPECT_EQ(levels.Find(101, 1)->m_aiRoleList, Tables().exl_level_data.Find(101, 1)->m_aiRoleList);

  const data::CupRival bad[] = {{2, 4}, {6, 1}};
  EXPECT_FALSE(levels.SetCupRivals(101, bad));
  EXPECT_EQ(row.m_aiRoleList[0], 3);               // nothing of the refused pair was written
  EXPECT_FALSE(levels.SetCupRivals(3, rivals));    // a map, not a cup
  EXPECT_FALSE(levels.SetCupRivals(106, rivals));  // no such cup
}

}  // namespace
