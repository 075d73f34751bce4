#pragma once
// The analytics events the pages send, with their exact names and detail formats.

#include <string>

#include "core/format.hpp"
#include "platform/bridge.hpp"

namespace analytics {

// EventNotice names.
inline constexpr const char* kClickGame = "click_game1";
inline constexpr const char* kShowAdInter = "show_ad_inter";
inline constexpr const char* kClickAdInter = "click_ad_inter";
inline constexpr const char* kShowMoreGame = "show_moregame";
inline constexpr const char* kClickMoreGame = "click_moregame";
inline constexpr const char* kUiClickCar = "ui_click_car";
inline constexpr const char* kUiClickRole = "ui_click_role";
inline constexpr const char* kUiClickItem = "ui_click_item";
inline constexpr const char* kUiClickLuckyShop = "ui_click_lucky_shop";
inline constexpr const char* kUiClickActivity = "ui_click_activity";
inline constexpr const char* kUiClickReward = "ui_click_reward";
inline constexpr const char* kUiClickSignIn = "ui_click_sign_in";
inline constexpr const char* kUiClickDailyBattle = "ui_click_daily_battle";
inline constexpr const char* kUiClickMap = "ui_click_map";
inline constexpr const char* kNetClick = "net_click";
inline constexpr const char* kNetPage = "net_page";
inline constexpr const char* kNetNormal = "net_normal";
inline constexpr const char* kNetNormalGame = "net_normal_game";
inline constexpr const char* kNetFestival = "net_festival";
inline constexpr const char* kNetFestivalSlot = "net_festival_slot";
inline constexpr const char* kNetFestivalGame = "net_festival_game";
// Tutorial hint n dismissed: "tutor_1" .. "tutor_4".
inline std::string Tutor(int n) {
  return "tutor_" + std::to_string(n);
}

// EventNoticeEx names; their details are built by the functions below.
inline constexpr const char* kRaceBegin = "race_begin";
inline constexpr const char* kUiClickLevel = "ui_click_level";  // "level_<main>"
inline constexpr const char* kCarBuy = "car_buy";
inline constexpr const char* kCarUpgrade = "car_upgrade";
inline constexpr const char* kItemBuy = "item_buy";
inline constexpr const char* kRoleBuy = "role_buy";
inline constexpr const char* kRoleUpgrade = "role_upgrade";  // "<role id>_<new level>"
inline constexpr const char* kIapBuy = "iap_buy";
inline constexpr const char* kGiftBuy = "gift_buy";
inline constexpr const char* kSignIn = "sign_in";  // the next sign-in day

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

// The same by upgrade kind 1..4 (hit points, top speed, acceleration, handling).
inline std::string CarUpgradeKind(int car, int kind, int level) {
  static constexpr const char* kStats[] = {"hp", "speed", "acc", "ctrl"};
  return CarUpgrade(car, kind >= 1 && kind <= 4 ? kStats[kind - 1] : "unknown", level);
}

// "ui_click_level" detail: "level_<main>".
inline std::string MainLevelKey(int main) {
  return "level_" + std::to_string(main);
}

// "role_upgrade" detail: "<role id>_<new level>".
inline std::string RoleUpgrade(int role, int level) {
  return std::to_string(role) + "_" + std::to_string(level);
}

// The race time of a first-map race, as the HUD shows it.
inline std::string RaceTime(double seconds) {
  return core::NumberText(seconds);
}

inline void RaceBegin(platform::Bridge& bridge, int main, int secondary) {
  const std::string key = LevelKey(main, secondary);
  bridge.EventNoticeEx(kRaceBegin, key);
  bridge.EventNoticeLevel(key, "", kLevelStart);
}

}  // namespace analytics
