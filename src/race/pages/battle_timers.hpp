#pragma once
// The race HUD's race time and lap times, the race end after the last lap, and the
// race-time analytics sent when the HUD closes.

#include <array>

#include "platform/ui_system.hpp"

class Game;

namespace race {

class Battle;

class BattleTimers {
 public:
  BattleTimers(Game& game, Battle& hud) : game_(game), hud_(hud) {}

  void Collect();
  // The lap displays and an empty best-lap record, as three laps of time 0.
  void ResetLaps();
  // Shows the player's race time now; a frame step.
  void ShowRaceTime();
  void ShowRoundTime(double time, int lap);
  // The analytics of a chapter-1 race, on close.
  void SendRaceTime();

  // The most minutes the race-time display can show.
  static constexpr int kMostMinutes = 99;

 private:
  Game& game_;
  Battle& hud_;
  platform::Control* m_playertime = nullptr;
  std::array<platform::Control*, 8> digits_{};
  std::array<platform::Control*, 3> m_roundtimes{};
  platform::Control* m_record = nullptr;
  platform::Control* top_left_ = nullptr;
};

}  // namespace race
