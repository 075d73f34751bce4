#pragma once
// The level tables: one row per level key (exl_level_data), the shape of the
// career (exl_level_data_info), and the two run-time rewrites of level rows.

#include <array>
#include <compare>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "data/json_reader.hpp"

namespace core {
class Log;
}

namespace data {

inline constexpr int kAiSlotCount = 7;
inline constexpr int kTargetSlotCount = 18;
inline constexpr int kCityCount = 5;
inline constexpr int kStartLayoutCount = 3;
inline constexpr int kLevelRowCount = 88;
inline constexpr int kDailyMain = 200;
inline constexpr int kDailyRowCount = 8;  // seven challenge days and the racer trial
inline constexpr int kOnlineMain = 300;
inline constexpr int kFirstCupMain = 100;

// Race modes (m_Mode).
inline constexpr int kModeItemRace = 1;
inline constexpr int kModeNoItems = 2;
inline constexpr int kModeElimination = 3;
inline constexpr int kModeDuel = 4;

struct LevelKey {
  int main = 0;
  int secondary = 0;
  auto operator<=>(const LevelKey&) const = default;
};

// "level_<main>_<secondary>"; nothing for any other text.
std::optional<LevelKey> ParseLevelKey(std::string_view key);
std::string LevelKeyText(LevelKey key);

// Car levels of an AI slot, in the order hp, speed, acc, ctrl.
struct AiLevels {
  int hp = 1;
  int speed = 1;
  int acc = 1;
  int ctrl = 1;
  bool operator==(const AiLevels&) const = default;
};

// An online opponent's name: a leaderboard user name, or an index into m_playernameids.
using PlayerName = std::variant<std::string, int>;

struct LevelRow {
  int m_eventType = 0;
  int m_raceTypeE = 0;
  int m_raceNumE = 0;
  int m_raceTypeC = 0;
  int m_raceNumC = 0;
  int m_Mode = kModeItemRace;
  int m_city = 1;
  int m_startpoint_id = 1;
  std::string m_name_map_lv;
  std::string story_title;
  bool story_talk = false;
  int story_title_voice = 0;
  int m_unlockCount = 0;
  int m_aiCount = 0;
  std::array<int, kAiSlotCount> m_aiRoleList{};
  std::array<int, kAiSlotCount> m_aiTypeList{};
  std::array<AiLevels, kAiSlotCount> m_aiLevel{};
  std::array<int, kAiSlotCount> m_aiPower{};
  std::array<int, kAiSlotCount> m_aiDif{};
  // Chance in whole tenths (0-10) that a due item timer draws a free item.
  std::array<int, kAiSlotCount> m_aiDifLevel{};
  std::array<double, kAiSlotCount> m_aiDifTime{};
  int m_aiAttackSelf = 0;
  int m_maxRound = 1;
  int m_pointPerStar = 0;

  double star_no_1 = 0;
  double star_no_2 = 0;
  double star_no_3 = 0;
  double star_lap_time = 0;
  double star_no_hurt = 0;
  double star_all_time = 0;
  double star_transform = 0;
  double star_item_1 = 0;
  int star_item_id_1 = 0;
  double star_item_2 = 0;
  int star_item_id_2 = 0;
  double star_item_n = 0;
  int star_item_n_id = 0;
  double star_nos_n = 0;
  double star_kill = 0;
  double star_overtake = 0;
  double star_acc = 0;
  double star_fly = 0;
  double star_hit = 0;
  double star_drift = 0;
  double star_gold = 0;
  std::array<double, kTargetSlotCount> target{};

  // Only the online row carries these.
  std::vector<PlayerName> m_playernames;
  std::vector<std::string> m_playernameids;

  // The target of slot 1..18; 0 for any other slot.
  double Target(int slot) const;
};

// What the matching screen writes into the online row before an online or festival race.
struct OnlineOpponent {
  int role_id = 1;
  int car_id = 1;
  AiLevels levels;
  PlayerName name;
};

struct OnlineRace {
  int city = 1;
  int startpoint = 1;
  int laps = 0;
  int mode = kModeItemRace;
  std::vector<OnlineOpponent> opponents;  // AI slots 1.. in order, at most seven
  std::vector<std::string> name_ids;
};

// A rival kept from a cup's first round; role 0 means none was recorded.
struct CupRival {
  int role_id = 0;
  int car_id = 0;
};

struct LevelInfo;

class LevelTable {
 public:
  static constexpr LevelKey kOnlineKey{kOnlineMain, 1};

  // `rows` is the exl_level_data object; its key set must be the one `info` describes.
  static LevelTable Load(const JsonReader& rows, const LevelInfo& info);

  const LevelRow* Find(int main, int secondary) const;
  const LevelRow* Find(LevelKey key) const { return Find(key.main, key.secondary); }
  const LevelRow* Find(std::string_view key) const;
  const std::map<LevelKey, LevelRow>& Rows() const { return rows_; }

  // Rewrites the online row; refuses (false, row unchanged) values out of the tables' ranges.
  bool RewriteOnlineRow(const OnlineRace& race);
  // Puts the recorded rivals into AI slots 1 and 2 of the cup's round-2 row; rivals with
  // role 0 leave their slot as it is. False, and nothing changed, when a rival is invalid.
  bool SetCupRivals(int cup_main, std::span<const CupRival> rivals);

 private:
  std::map<LevelKey, LevelRow> rows_;
};

using NestedInts = std::vector<std::vector<int>>;

// exl_level_data_info.
struct LevelInfo {
  int level_normal_num = 0;
  int level_cup_num = 0;
  int level_daily_battle_num = 0;
  int level_200 = 0;
  int level_big_num = 0;
  std::map<int, int> level_counts;  // "level_<main>": levels of each map and rounds of each cup
  std::vector<int> level_order;
  std::vector<int> level_unlock_price;
  NestedInts level_cup;
  NestedInts level_cup_giftid;
  std::vector<std::vector<std::string>> level_cup_name;
  NestedInts level_mainlevel;
  NestedInts level_mainlevel_gifetid;
  std::vector<std::string> level_name;
  std::vector<std::array<std::string, 2>> level_icon;            // normal and pressed image per map
  std::map<std::string, std::string, std::less<>> net_map_icon;  // by "1".."5" and "map1".."map5"
  std::map<std::string, std::string, std::less<>> net_fest_map_icon;
  std::map<std::string, int, std::less<>> net_map_id;
  std::vector<std::string> cubemap;  // by city index

  static LevelInfo Load(const JsonReader& in);

  // Levels of a map or rounds of a cup; 0 for any other main level.
  int LevelCount(int main) const;
  // The prize sequence of a cup (default lists) or of a map's all-stars prize.
  int GetCiftID(int level, core::Log& log) const;
  static int GetCiftID(int level, const NestedInts& leveltbl, const NestedInts& gifttbl,
                       core::Log& log);
};

}  // namespace data
