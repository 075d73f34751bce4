#pragma once
// Achievement: nineteen achievements with progress and claim state.

#include <array>

#include "state/saved_state.hpp"

class Game;

namespace state {

struct AchievementEntry {
  int num = 0;
  int stage = 0;
};

struct AchievementCounters {
  int mode_1 = 0, mode_3 = 0, mode_4 = 0, star = 0, car = 0, role = 0, cups = 0;
  std::array<int, 6> item{};  // item-use counters by item id; the only saved ones
};

class Achievements final : public SavedState {
 public:
  static constexpr int kCount = 19;

  explicit Achievements(Game& game) : game_(game) {}

  void Save(platform::SaveTable& table) const override;
  void Load(const platform::SaveTable& table) override;

  void Init();
  void SetData();
  int GetPercent() const;
  // The car component reports an item use.
  void CountItemUse(int item);

  AchievementEntry& Entry(int n) { return entries[static_cast<std::size_t>(n - 1)]; }

  std::array<AchievementEntry, kCount> entries{};
  AchievementCounters data;

 private:
  Game& game_;
};

}  // namespace state
