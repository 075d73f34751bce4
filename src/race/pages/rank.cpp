#include "race/pages/rank.hpp"

#include "game.hpp"

namespace race {

void Rank::Update(double) {
  game.race_manager.EndRank();
}

}  // namespace race
