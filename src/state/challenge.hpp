#pragma once
// Challenge: the seven-day daily challenge.

#include <array>

#include "state/saved_state.hpp"

namespace core {
class Log;
}

namespace state {

class DailyChallenge final : public SavedState {
 public:
  static constexpr int kDays = 7;

  explicit DailyChallenge(core::Log& log) : log_(log) {}

  void Save(platform::SaveTable& table) const override;
  void Load(const platform::SaveTable& table) override;

  // Day 1 and no stars; the banked gold stays.
  void Clean();

  int day = 1;
  std::array<int, kDays> stars{};
  int gold = 0;

 private:
  core::Log& log_;
};

}  // namespace state
