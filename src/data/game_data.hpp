#pragma once
// Every static game table, loaded and checked once from data/*.json.

#include <filesystem>

#include "data/channel_data.hpp"
#include "data/sound_data.hpp"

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
