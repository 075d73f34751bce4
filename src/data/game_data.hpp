#pragma once
// Every static game table, loaded and checked once from data/*.json.

#include <filesystem>

#include "data/achievement_data.hpp"
#include "data/channel_data.hpp"
#include "data/data_files.hpp"
#include "data/gift_code_data.hpp"
#include "data/prize_data.hpp"
#include "data/prize_wheel_data.hpp"
#include "data/shop_data.hpp"
#include "data/sign_in_data.hpp"
#include "data/sound_data.hpp"
// Levels, story, cars, racers, items, pendants and AI.
#include "data/ai_data.hpp"
#include "data/car_data.hpp"
#include "data/item_data.hpp"
#include "data/level_data.hpp"
#include "data/power_data.hpp"
#include "data/role_data.hpp"
#include "data/story_data.hpp"
#include "data/symbol_data.hpp"
#include "data/table_counts.hpp"
#include "data/task_data.hpp"
#include "data/title_data.hpp"
#include "data/vip_data.hpp"

namespace data {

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

  // Shop, VIP, sign-in, gift codes, prizes, symbols, tips, tasks, achievements and titles.
  ShopTable exl_shop_info;
  VipTable exl_vip_info;
  SignInTable exl_sign_in_info;
  GiftCodeTable gift_code;
  PrizeTables prizes;  // lucky_shop, top_gift, top_gift_2, card_gift
  GiftSymbolTable gift_symbol_data;
  PrizeWheelTable net_slot_gift_info;
  TipTable tips_symbol;
  TaskTable exl_task_data;
  AchievementTable exl_achive_data;
  TitleTable racer_title_data;

  // Loads every table from the folder; a DataError names the file, the key and the rule.
  static GameData Load(const std::filesystem::path& dir);
  static GameData Load(const DataFiles& files);

  // The race mode of a level row; 0 for a level without a row.
  int LevelMode(int main, int secondary) const;
  // The stars that open a map or cup: the unlock count of its first level row.
  int LevelUnlockCount(int main) const;
  // The progress an achievement needs.
  int AchievementCount(int n) const;
};

}  // namespace data
