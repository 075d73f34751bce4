#pragma once
// Festival: festival coins by festival id.

#include <vector>

#include "state/saved_state.hpp"

namespace core {
class Log;
}

namespace state {

class FestivalCoins final : public SavedState {
 public:
  // Festival ids come from the online service; the cap, far above the festivals a game
  // ever runs, keeps a hostile id or a damaged save from growing the list without bound.
  static constexpr int kMaxFestivals = 1'000;

  explicit FestivalCoins(core::Log& log) : log_(log) {}

  void Save(platform::SaveTable& table) const override;
  void Load(const platform::SaveTable& table) override;

  // False, changing nothing, for an id outside 1..kMaxFestivals.
  bool SetCoins(int festival, int value);
  int Coins(int festival) const;

  std::vector<int> coins;

 private:
  core::Log& log_;
};

}  // namespace state
