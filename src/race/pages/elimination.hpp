#pragma once
// The elimination inside the race HUD: in race mode 3 the last car is knocked out
// at fixed intervals of unpaused HUD time, with a notice and a countdown.

#include <array>
#include <string>

#include "ui/page.hpp"

namespace race {

class Battle;

class Elimination {
 public:
  Elimination(Game& game, Battle& battle);

  // The HUD's activation: finds the group "eliminate" and its notices, and hides them.
  void Activate(platform::Control& hud);
  // Every frame of an elimination race, paused or not.
  void EliminateTime(double dt);
  // The knock-out, when one is due.
  void Eliminate();

  platform::Control* m_elimination = nullptr;
  double m_eliminatetime = 0;
  double m_eliminatenow = 0;
  double m_eliminatenext = 0;
  bool m_eliminate = false;
  bool m_eliminateend = false;

 private:
  void ShowRemaining();

  Game& game_;
  Battle& battle_;
  // "eliminate_next", "eliminate_now" and "eliminate_time" of the group, found once a race.
  platform::Control* next_ = nullptr;
  platform::Control* now_ = nullptr;
  platform::Control* time_ = nullptr;
  // "battle_shu_0" .. "battle_shu_9", made once.
  std::array<std::string, 10> digits_;
};

}  // namespace race
