#pragma once
// The analytics events the pages send, with their exact names and detail formats.

#include <string>

#include "platform/bridge.hpp"

namespace analytics {

// Level-event kinds.
inline constexpr int kLevelStart = 1;
inline constexpr int kLevelQuitOrLost = 2;
inline constexpr int kLevelWon = 3;

inline std::string LevelKey(int main, int secondary) {
  return "level_" + std::to_string(main) + "_" + std::to_string(secondary);
}

// "<id>_level_<main>_<secondary>": car_buy, item_buy, role_buy, iap_buy, gift_buy.
inline std::string AtLevel(int id, int main, int secondary) {
  return std::to_string(id) + "_" + LevelKey(main, secondary);
}

// "lv_<main>_<secondary>_time": the race time of a first-map race.
inline std::string RaceTimeEvent(int main, int secondary) {
  return "lv_" + std::to_string(main) + "_" + std::to_string(secondary) + "_time";
}

// "car_upgrade" detail: car id, the stat ("hp", "speed", "acc", "ctrl"), the new level.
inline std::string CarUpgrade(int car, const char* stat, int level) {
  return std::to_string(car) + "_" + stat + "_" + std::to_string(level);
}

inline void RaceBegin(platform::Bridge& bridge, int main, int secondary) {
  const std::string key = LevelKey(main, secondary);
  bridge.EventNoticeEx("race_begin", key);
  bridge.EventNoticeLevel(key, "", kLevelStart);
}

}  // namespace analytics
