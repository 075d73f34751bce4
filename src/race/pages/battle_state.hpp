#pragma once
// What the race HUD keeps for one race; every activation starts it afresh.

#include <array>
#include <string>

namespace race {

struct BattleRace {
  // The extra item drawn from an item box (1..5), 0 when none is held.
  int m_extraitemid = 0;
  bool m_randomitemainm = false;
  // The rank shown last; 0 until the first ranking of the race.
  int m_playerranknum = 0;
  double m_shapeshiftcdtime = 0;
  double m_shapeshifttime = 0;
  double m_battle_energy = 0;
  bool m_use_energy = false;
  std::array<double, 3> m_roundtimesnum{};
  double m_lvtime = 0;
  double m_raceprogresslength = 0;
  double m_maxprogress = 0;
  // Driver name ids by position in the car list: "0000" for the player's car.
  std::array<std::string, 8> m_namesid;
};

}  // namespace race
