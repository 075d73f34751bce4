#include "race/pages/battle.hpp"

#include <algorithm>

#include "game.hpp"
#include "race/car.hpp"

namespace race {

platform::Result Battle::EventActive(const platform::Caller&) {
  RaceManager& rm = game.race_manager;
  const data::LevelRow* row = rm.CurrentRow();
  rm.m_mode = row != nullptr ? row->m_Mode : data::kModeItemRace;
  rm.m_maxround = row != nullptr ? std::min(row->m_maxRound, 3) : 0;
  rm.m_begin = true;
  m_pause = false;
  m_isopen = true;
  m_eliminatetime = 0;
  return 1;
}

platform::Result Battle::EventDeactive(const platform::Caller&) {
  m_isopen = false;
  return 1;
}

void Battle::Update(double) {
  if (const platform::CarComponent* c = game.entity_system.Car(m_player))
    m_playerranknum = c->Place();
}

void Battle::Event_UseExtraItem() {
  race::Car* car = game.race_manager.CarOf(m_player);
  if (car == nullptr || m_extraitemid == 0) return;
  if (car->UseItem(m_extraitemid, true)) m_extraitemid = 0;
}

void Battle::ShowRoundTime(double seconds, int lap) {
  m_lastroundtime = seconds;
  RaceManager& rm = game.race_manager;
  if (rm.m_maxround == 0 || lap != rm.m_maxround) return;
  rm.RaceEnd();
  game.ui.OpenWindow("rank");
}

}  // namespace race
