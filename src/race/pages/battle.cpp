#include "race/pages/battle.hpp"

#include <algorithm>

#include "game.hpp"

namespace race {

platform::Result Battle::EventActive(const platform::Caller&) {
  RaceManager& rm = game.race_manager;
  const data::LevelRow* row = rm.CurrentRow();
  rm.m_mode = row != nullptr ? row->m_Mode : data::kModeItemRace;
  rm.m_maxround = row != nullptr ? std::min(row->m_maxRound, 3) : 0;
  rm.m_begin = true;
  m_pause = false;
  m_eliminatetime = 0;
  return 1;
}

void Battle::ShowRoundTime(double seconds, int lap) {
  m_lastroundtime = seconds;
  RaceManager& rm = game.race_manager;
  if (rm.m_maxround == 0 || lap != rm.m_maxround) return;
  rm.RaceEnd();
  game.ui.OpenWindow("rank");
}

}  // namespace race
