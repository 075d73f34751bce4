#pragma once
// TiredData: energy points and the time of the next regenerated point.

#include "state/saved_state.hpp"

class Game;

namespace state {

class Energy final : public SavedState {
 public:
  static constexpr double kRegenSeconds = 600;

  explicit Energy(Game& game) : game_(game) {}

  void Save(platform::SaveTable& table) const override;
  void Load(const platform::SaveTable& table) override;

  void Init();
  // Spends energy for a race; false, changing nothing, when too little is left.
  bool Consume(int n = 1);

  // A point is due at m_time (whole clock seconds) while energy is not infinite.
  bool Pending() const { return m_infinite == 0 && m_time > 0; }
  // The points that came due by `now` while nothing regenerated, in one step: each adds
  // one, the next is due 600 s after the last while the count is below the cap, and the
  // timer stops once it is not. A count at or above the cap gains the one pending point.
  // True when any point came.
  bool CatchUp(double now, int cap);
  // One frame of regeneration: the pending point arrives once due, with the same rule.
  bool Tick(double now, int cap);
  // Whole seconds until the pending point, held to a range a countdown can show.
  long long SecondsLeft(double now) const;

  int m_tired = 10;
  double m_time = 0;
  int m_infinite = 0;
  double m_levelcd = 0;

 private:
  Game& game_;
};

}  // namespace state
