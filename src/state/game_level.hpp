#pragma once
// GameLevel: one progress record per map level and cup round.

#include <array>
#include <map>
#include <utility>
#include <vector>

#include "state/saved_state.hpp"

class Game;

namespace state {

struct LevelRecord {
  int star = 0;
  double time = 0;
  int first = 0;
};

class LevelProgress final : public SavedState {
 public:
  static constexpr std::array<int, 6> kMapLevels = {5, 7, 10, 10, 10, 18};
  static constexpr int kFirstCup = 100;
  static constexpr int kCups = 6;
  static constexpr int kCupRounds = 3;

  explicit LevelProgress(Game& game);

  void Save(platform::SaveTable& table) const override;
  void Load(const platform::SaveTable& table) override;

  void Init();
  // Counters: item races, eliminations, duels with stars, and cups won.
  using Counters = std::array<int, 4>;
  int GetStars(Counters* counters = nullptr) const;
  int GetLevelStars(int main) const;
  bool LevelClear(int main) const;
  std::pair<int, int> GetLevelAllStar(int main) const;
  int GetAllStars() const;
  int GetLevelNum() const;
  int GetOverLevelNum() const;
  int GetCupPercent() const;

  // The record of a map level or cup round; nothing for any other level.
  LevelRecord* Find(int main, int secondary);
  const LevelRecord* Find(int main, int secondary) const;
  static bool Tracked(int main);

  std::map<int, std::vector<LevelRecord>> records;

 private:
  Game& game_;
};

}  // namespace state
