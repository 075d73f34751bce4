#pragma once
// Level records that give a player a number of total stars, three a level in level order.

#include <algorithm>

#include "game.hpp"

namespace testing_support {

inline void SetStars(Game& game, int n) {
  for (auto& [main, rounds] : game.GameLevel.records)
    for (state::LevelRecord& record : rounds) {
      record.star = std::min(3, n);
      n -= record.star;
    }
}

}  // namespace testing_support
