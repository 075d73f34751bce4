#pragma once
// Leaderboard rows, the own rank and the festival prize records, read for the pages,
// and the draws made from them: the matching screen's opponents and the wheel's slot.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "career/online/net_read.hpp"
#include "data/level_data.hpp"

namespace career {

inline constexpr std::size_t kMaxRankRows = 100;
inline constexpr int kWheelSlots = 8;
inline constexpr int kOpponents = 7;

struct RankRow {
  std::string user_name;
  std::optional<double> seconds;  // nothing for a bad score
  int car = 0;                    // 0 when not a car id
  // Set only for a row that can race: role 1..5, car 1..14, levels 1..10.
  std::optional<data::OnlineOpponent> opponent;
};
RankRow ReadRankRow(const NetValue& row);

// The player's result in a race: rank and time; nothing when the record says none.
struct OwnResult {
  long long rank = 0;
  double seconds = 0;
};
std::optional<OwnResult> ReadOwnResult(const NetValue* record);

// A wheel slot's share in parts of 10,000 and whether it still has prizes.
struct PrizeSlot {
  int share = 0;
  bool has_prizes = false;
};
// The first eight records in wheel order; missing ones have no share and no prizes.
std::array<PrizeSlot, kWheelSlots> ReadPrizeSlots(const std::vector<NetValue>* records);

// The slot 1..8 a draw r (1..10000) lands on.
int PickSlot(const std::array<PrizeSlot, kWheelSlots>& slots, int r);

// The opponent draw of the matching screen. RandomInt as the game draws it.
using DrawInt = std::function<int(int, int)>;
struct OpponentDraw {
  const std::vector<NetValue>* ranks = nullptr;  // nothing for a festival
  std::optional<long long> excluded_rank;
  int player_car = 1;
  bool car_limited = false;
  data::AiLevels player_levels;
};
// Leaderboard opponents first, generated ones after them, seven in all; names and
// name ids as the online row takes them.
data::OnlineRace DrawOpponents(const OpponentDraw& in, const DrawInt& random_int);

}  // namespace career
