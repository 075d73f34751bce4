#pragma once
// The gold a finished race pays: stars new to the level earn the level's gold per
// star, a repeat win a fifth of it; a won race adds the coins collected, then the
// racer's and the title's bonuses (the VIP's comes on top, see data::VipRow). A lost race
// pays nothing.

namespace race {

struct GoldInputs {
  int stars = 0;         // of this race, 0 when lost
  int stored_stars = 0;  // the level's stars before this race
  int coins = 0;         // collected by the player's car
  int per_star = 0;      // the level row's gold per star
  double racer_bonus = 0;
  int title_percent = 0;
};

int RaceGold(const GoldInputs& in);

}  // namespace race
