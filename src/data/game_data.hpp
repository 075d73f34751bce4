#pragma once
// Every static game table, loaded and checked once from data/*.json.

#include <filesystem>

#include "data/achievement_data.hpp"
#include "data/channel_data.hpp"
#include "data/gift_code_data.hpp"
#include "data/prize_data.hpp"
#include "data/prize_wheel_data.hpp"
#include "data/shop_data.hpp"
#include "data/sign_in_data.hpp"
#include "data/sound_data.hpp"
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

  int LevelMode(int main, int secondary) const {
    (void)main;
    (void)secondary;
    return 0;
  }
  int LevelUnlockCount(int main) const {
    (void)main;
    return 0;
  }
  int AchievementCount(int n) const {
    (void)n;
    return 1 << 30;
  }
};

}  // namespace data
