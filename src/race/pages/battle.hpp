#pragma once
// battle: the race HUD. For now only what the race itself needs of it: it starts
// the race's mode and laps when it opens, ends the player's race on its last lap
// and keeps the paused flag. Steering, items and gauges come with the real HUD;
// until then the player's car stays on autopilot.

#include "platform/entity_handle.hpp"
#include "ui/page.hpp"

namespace race {

class Battle : public ui::Page {
 public:
  explicit Battle(Game& g) : Page(g) {}

  platform::Result EventActive(const platform::Caller& caller) override;

  void SetPlayer(platform::EntityHandle car) { m_player = car; }
  // The lap the player closed; its last lap ends the race and opens the standings.
  void ShowRoundTime(double seconds, int lap);
  void RaceProgressBegin(double fraction) { m_progressbegin = fraction; }
  void EliminateTime(double dt) { m_eliminatetime += dt; }

  platform::EntityHandle m_player;
  bool m_pause = false;
  double m_progressbegin = 0;
  double m_eliminatetime = 0;
  double m_lastroundtime = 0;
};

}  // namespace race
