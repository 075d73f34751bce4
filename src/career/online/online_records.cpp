/*
 * Turns service records into checked rows, ranks and wheel shares, and makes the draws that use
 * them. DrawOpponents reads leaderboard rows through ReadRankRow and puts a generated opponent
 * wherever a row cannot race. PickSlot walks the shares that ReadPrizeSlots prepared. Randomness
 * comes in from the caller, as a function or a drawn number, so the same draws give the same
 * outcome.
 */
#include "career/online/online_records.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/table_counts.hpp"

namespace career {

namespace {

constexpr int kRoles = data::kRoleCount;
constexpr int kCars = data::kCarCount;
constexpr int kLevels = 10;
constexpr int kNameIds = 100;
// A score beyond a day is no race time.
constexpr double kMaxScoreMs = 86'400'000;

}  // namespace

RankRow ReadRankRow(const NetValue& row) {
  RankRow r;
  r.user_name = NetTextOr(row, "user_name");
  // Scores arrive in milliseconds: 83456 becomes 83.456 s. A bad score leaves the time empty but
  // does not stop the row from racing.
  if (const auto ms = NetNum(row, "score"); ms && *ms >= 0 && *ms <= kMaxScoreMs)
    r.seconds = *ms / 1000;
  const auto car = NetInt(row, "car_type", 1, kCars);
  r.car = static_cast<int>(car.value_or(0));
  const auto role = NetInt(row, "role_id", 1, kRoles);
  const auto level = [&](const char* field) { return NetInt(row, field, 1, kLevels); };
  const auto hp = level("hp"), speed = level("speed"), acc = level("acc"), ctrl = level("ctrl");
  // One value out of range leaves the opponent unset, while the name, time and car read above can
  // still be shown.
  if (role && car && hp && speed && acc && ctrl)
    r.opponent =
        data::OnlineOpponent{static_cast<int>(*role), static_cast<int>(*car),
                             data::AiLevels{static_cast<int>(*hp), static_cast<int>(*speed),
                                            static_cast<int>(*acc), static_cast<int>(*ctrl)},
                             r.user_name};
  return r;
}

std::optional<OwnResult> ReadOwnResult(const NetValue* record) {
  if (record == nullptr) return std::nullopt;
  const auto rank = NetInt(*record, "myrank", 1, 1'000'000'000);
  // The minimum of 1 makes a score of 0 count as no result, unlike in a leaderboard row.
  const auto score = NetInt(*record, "myscore", 1, static_cast<long long>(kMaxScoreMs));
  if (!rank || !score) return std::nullopt;
  return OwnResult{*rank, static_cast<double>(*score) / 1000};
}

std::array<PrizeSlot, kWheelSlots> ReadPrizeSlots(const std::vector<NetValue>* records) {
  std::array<PrizeSlot, kWheelSlots> slots{};
  if (records == nullptr) return slots;
  for (std::size_t i = 0; i < slots.size() && i < records->size(); ++i) {
    const NetValue& rec = (*records)[i];
    const double p = std::clamp(NetNum(rec, "reward_probability").value_or(0), 0.0, 1.0);
    // Rounded to 1e-9 first so that 0.7 is 7000 parts, not 7001.
    const double parts = std::round(p * 10000 * 1e9) / 1e9;
    // Fractions of a part round up: 0.12345 is 1234.5 parts and becomes 1235.
    slots[i].share = static_cast<int>(std::ceil(parts));
    slots[i].has_prizes = NetInt(rec, "rewardnum", 1, 1'000'000'000).has_value();
  }
  return slots;
}

int PickSlot(const std::array<PrizeSlot, kWheelSlots>& slots, int r) {
  constexpr int kPasses = 5;
  int sum = 0;
  for (int pass = 1; pass <= kPasses; ++pass)
    for (int i = 0; i < kWheelSlots; ++i) {
      // The sum runs on through the passes instead of restarting, so a draw that falls on an empty
      // slot moves to the next one with prizes. With shares 3000 (empty) and 7000, a draw of 2000
      // gives slot 2. When eight shares of 1000 reach only 8000, a draw of 8500 is met by slot 1
      // in the second pass. The cap keeps the sum at the top of the draw range.
      sum = std::min(sum + slots[static_cast<std::size_t>(i)].share, 10000);
      if (slots[static_cast<std::size_t>(i)].has_prizes && r <= sum && pass < kPasses) return i + 1;
    }
  // Reached when the first four passes find no match, for example when no slot has prizes.
  return kWheelSlots;
}

data::OnlineRace DrawOpponents(const OpponentDraw& in, const DrawInt& random_int) {
  data::OnlineRace race;
  // Slots without a leaderboard opponent, in slot order.
  std::vector<std::size_t> generated;
  if (in.ranks != nullptr && !in.ranks->empty()) {
    const std::size_t rows = std::min(in.ranks->size(), kMaxRankRows);
    std::vector<std::size_t> picks;
    // With seven rows or fewer there is nothing to choose, so they are taken in rank order and the
    // loop further down fills the rest.
    if (rows <= static_cast<std::size_t>(kOpponents)) {
      for (std::size_t i = 0; i < rows; ++i)
        picks.push_back(i);
    } else {
      const int n = static_cast<int>(rows);
      // Seven distinct ranks other than the player's own: rows > 7 always leave seven.
      while (picks.size() < static_cast<std::size_t>(kOpponents)) {
        const int rank = random_int(1, n);
        const auto index = static_cast<std::size_t>(rank - 1);
        if ((in.excluded_rank && *in.excluded_rank == rank) ||
            std::find(picks.begin(), picks.end(), index) != picks.end())
          continue;
        picks.push_back(index);
      }
    }
    for (std::size_t index : picks) {
      if (auto row = ReadRankRow((*in.ranks)[index]); row.opponent) {
        race.opponents.push_back(*row.opponent);
      } else {
        generated.push_back(race.opponents.size());  // a generated opponent takes the slot
        race.opponents.push_back({});
      }
    }
  }
  while (race.opponents.size() < static_cast<std::size_t>(kOpponents)) {
    generated.push_back(race.opponents.size());
    race.opponents.push_back({});
  }
  std::vector<int> ids;
  // Ids are kept distinct so that no two generated opponents share a name. At most seven of the
  // 100 are needed, so the redraws come to an end.
  while (ids.size() < generated.size()) {
    const int id = random_int(1, kNameIds);
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
  }
  for (int id : ids) {
    char text[8];
    std::snprintf(text, sizeof text, "%04d", id);
    race.name_ids.emplace_back(text);
  }
  // A limited race gives generated opponents the player's own car; otherwise they get one up to
  // three ids away, held within the valid ids. Car 2 gives 1 to 5.
  const int d = in.car_limited ? 0 : 3;
  const int low = std::max(1, in.player_car - d), high = std::min(kCars, in.player_car + d);
  for (std::size_t k = 0; k < generated.size(); ++k) {
    data::OnlineOpponent& o = race.opponents[generated[k]];
    // The name is the 1-based position in name_ids, not the id itself, so both lists must keep the
    // same order.
    o.name = static_cast<int>(k + 1);
    o.role_id = random_int(1, kRoles);
    o.car_id = random_int(low, high);
    // Generated opponents copy the player's levels, so upgrades alone give no edge over them.
    o.levels = in.player_levels;
  }
  return race;
}

}  // namespace career
