/*
 * Holds the stars, time and first mark of each map level and cup round, in a map keyed by main
 * level: 1 to 6 for the maps, 100 to 105 for the cups. Init gives that map its shape, and saving,
 * loading and the statistics walk whatever it holds, so they agree on which levels exist. Counting
 * by race mode also needs the game's tables, since a record does not store its mode.
 */
#include "state/game_level.hpp"

#include <algorithm>
#include <string>

#include "game.hpp"
#include "state/save_reader.hpp"

namespace state {

namespace {

// The underscore keeps the numbers apart: level 12 of map 1 is "star_1_12" and level 2 of map 11
// would be "star_11_2".
std::string RecordKey(const char* name, int main, int secondary) {
  return std::string(name) + std::to_string(main) + "_" + std::to_string(secondary);
}

}  // namespace

LevelProgress::LevelProgress(Game& game) : game_(game) {
  // Init works from constants alone and does not touch game_, so it does not depend on how much of
  // Game has been built.
  Init();
}

bool LevelProgress::Tracked(int main) {
  return (main >= 1 && main <= static_cast<int>(kMapLevels.size())) ||
         (main >= kFirstCup && main < kFirstCup + kCups);
}

void LevelProgress::Init() {
  // Drops all progress. Pointers obtained from Find before this call are no longer valid after it.
  records.clear();
  for (std::size_t m = 0; m < kMapLevels.size(); ++m)
    records[static_cast<int>(m + 1)].assign(static_cast<std::size_t>(kMapLevels[m]), {});
  for (int c = 0; c < kCups; ++c)
    records[kFirstCup + c].assign(kCupRounds, {});
}

LevelRecord* LevelProgress::Find(int main, int secondary) {
  auto it = records.find(main);
  if (it == records.end() || secondary < 1 || secondary > static_cast<int>(it->second.size()))
    return nullptr;
  return &it->second[static_cast<std::size_t>(secondary - 1)];
}

const LevelRecord* LevelProgress::Find(int main, int secondary) const {
  // The other overload only looks up, so casting const away changes nothing, and the caller gets a
  // const record again.
  return const_cast<LevelProgress*>(this)->Find(main, secondary);
}

void LevelProgress::Save(platform::SaveTable& t) const {
  for (const auto& [main, list] : records) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      const int s = static_cast<int>(i + 1);
      t.SetNumber(RecordKey("star_", main, s), list[i].star);
      t.SetNumber(RecordKey("time_", main, s), list[i].time);
      t.SetNumber(RecordKey("first_", main, s), list[i].first);
    }
  }
}

void LevelProgress::Load(const platform::SaveTable& t) {
  const SaveReader in(t, game_.log);
  for (auto& [main, list] : records) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      const int s = static_cast<int>(i + 1);
      const std::string star = RecordKey("star_", main, s);
      // The star key decides for the whole record: without it the time and first keys are not read
      // either, and the values in memory stay.
      if (!t.GetNumber(star)) continue;
      in.ReadIndex(star, list[i].star, 0, 3, 0);
      in.Read(RecordKey("time_", main, s), list[i].time);
      in.Read(RecordKey("first_", main, s), list[i].first);
    }
  }
}

// The counters are only added to, so the caller must pass them zeroed, as Achievements::SetData
// does. A null pointer asks for the star total alone.
int LevelProgress::GetStars(Counters* counters) const {
  int total = 0;
  for (const auto& [main, list] : records) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      total += list[i].star;
      if (counters == nullptr || list[i].star == 0) continue;
      switch (game_.tables.LevelMode(main, static_cast<int>(i + 1))) {
        case 1:
          ++(*counters)[0];
          break;
        case 3:
          ++(*counters)[1];
          break;
        case 4:
          ++(*counters)[2];
          break;
        default:
          break;
      }
      // A cup counts as won once its third round has a star. That round has also been counted
      // under its race mode above.
      if (main >= kFirstCup && i + 1 == kCupRounds) ++(*counters)[3];
    }
  }
  return total;
}

int LevelProgress::GetLevelStars(int main) const {
  auto it = records.find(main);
  if (it == records.end()) return 0;
  int total = 0;
  for (const auto& r : it->second)
    total += r.star;
  return total;
}

bool LevelProgress::LevelClear(int main) const {
  auto it = records.find(main);
  if (it == records.end()) return false;
  return std::all_of(it->second.begin(), it->second.end(),
                     [](const LevelRecord& r) { return r.star != 0; });
}

std::pair<int, int> LevelProgress::GetLevelAllStar(int main) const {
  auto it = records.find(main);
  if (it == records.end()) return {0, 0};
  // First the most stars the level can give, then the table's unlock count. Map 1 has 5 levels, so
  // its first number is 15.
  return {3 * static_cast<int>(it->second.size()), game_.tables.LevelUnlockCount(main)};
}

int LevelProgress::GetAllStars() const {
  // The maps have 60 levels and the cups 18 rounds, so with the shape Init gives this is 3 * 78 =
  // 234.
  return 3 * GetLevelNum();
}

int LevelProgress::GetLevelNum() const {
  int n = 0;
  for (const auto& [main, list] : records)
    n += static_cast<int>(list.size());
  return n;
}

int LevelProgress::GetOverLevelNum() const {
  int n = 0;
  for (const auto& [main, list] : records)
    n += static_cast<int>(
        std::count_if(list.begin(), list.end(), [](const LevelRecord& r) { return r.star != 0; }));
  return n;
}

int LevelProgress::GetCupPercent() const {
  int won = 0;
  for (int c = 0; c < kCups; ++c)
    if (const LevelRecord* r = Find(kFirstCup + c, kCupRounds); r != nullptr && r->star != 0) ++won;
  // Rounds down: one cup of six gives 16.
  return 100 * won / kCups;
}

}  // namespace state
