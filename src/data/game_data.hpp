#pragma once
// Every static game table, loaded and checked once from data/*.json.

#include <filesystem>

#include "data/channel_data.hpp"
#include "data/sound_data.hpp"
// Levels, story, cars, racers, items, pendants and AI.
#include "data/ai_data.hpp"
#include "data/car_data.hpp"
#include "data/item_data.hpp"
#include "data/level_data.hpp"
#include "data/power_data.hpp"
#include "data/role_data.hpp"
#include "data/story_data.hpp"

namespace data {

// Counts every table promises; the loader checks the files against them.
inline constexpr int kCarCount = 14;
inline constexpr int kRoleCount = 5;
inline constexpr int kMapCount = 6;
inline constexpr int kCupCount = 6;
inline constexpr int kItemCount = 6;
inline constexpr int kGiftCodeCount = 20;

struct GameData {
  // Channel switches and sounds.
  ChannelTable channels;
  SoundTable sounds;
  // Levels, story, cars, racers, items, pendants and AI.
  LevelInfo exl_level_data_info;
  LevelTable exl_level_data;
  StoryTable exl_story_data;
  CarTable exl_car_data;
  CarInfo exl_car_data_info;
  RoleTable exl_role_data;
  RoleCounts role_data;
  ItemTable exl_item_info;
  PowerTable exl_power_info;
  AiTable exl_ai_info;

  // Loads every table from the folder; a DataError names the file, the key and the rule.
  static GameData Load(const std::filesystem::path& dir);

  // The race mode of a level row; 0 for a level without a row.
  int LevelMode(int main, int secondary) const;
  // The stars that open a map or cup: the unlock count of its first level row.
  int LevelUnlockCount(int main) const;
  int AchievementCount(int n) const {
    (void)n;
    return 1 << 30;
  }
};

}  // namespace data
