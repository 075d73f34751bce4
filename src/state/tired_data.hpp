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

  int m_tired = 10;
  double m_time = 0;
  int m_infinite = 0;
  double m_levelcd = 0;

 private:
  Game& game_;
};

}  // namespace state
