#pragma once
// league: the cup page. A cup's three rounds, raced one after the other at two energy
// points each; the player's racer lit up to the round, the final round's rival, and
// the cup's prize.

#include <array>
#include <map>

#include "ui/page.hpp"

namespace career {

class League : public ui::Page {
 public:
  static constexpr int kRounds = 3;
  static constexpr int kEnergyPerRound = 2;

  explicit League(Game& game);

  platform::Result EventActive(const platform::Caller& caller) override;

  int Event_Anim(const platform::ControlEvent& e);
  int Event_Back(const platform::ControlEvent& e);
  int Event_Check(const platform::ControlEvent& e);
  // Opens the prize pop-up granting the current cup's prize.
  void GetCupGift();
  // The race manager's step when a round of a cup is won: the next round, or 4 after
  // round 3 until the page is shown again.
  void RoundWon(int cup);
  // The round the cup page holds for a cup, or the saved one it would take on its first show.
  int CupRound(int cup) const;

  // Current round by cup main level, kept for the process.
  std::map<int, int> m_level;
  // The map whose level list leads back from the cup; 0 when the world map opened it.
  int m_backlevel = 0;
  int rival = 0;
  bool starting = false;

 private:
  int& Round(int cup);
  int SavedRound(int cup) const;
  void ShowProgress(int round);
  void StartRound();
};

}  // namespace career
