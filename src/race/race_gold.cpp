#include "race/race_gold.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace race {

namespace {
// Bonuses such as 1.1 are not exact in binary: a whole result must not floor one below.
constexpr double kRoundingSlack = 1e-9;
constexpr double kRepeatWinShare = 0.2;
constexpr double kMostGold = std::numeric_limits<int>::max();
}  // namespace

int RaceGold(const GoldInputs& in) {
  const int s = in.stars;
  double g = 0;
  if (s > in.stored_stars)
    g = static_cast<double>(s - in.stored_stars) * in.per_star;
  else if (s > 0)
    g = std::floor(kRepeatWinShare * in.per_star);
  if (s > 0) g = (std::max(in.coins, 0) + g) * (1 + in.racer_bonus);
  g = g * (100 + in.title_percent) / 100;
  // The wallet holds an int: a race never pays past it.
  return static_cast<int>(std::clamp(std::floor(g + kRoundingSlack), 0.0, kMostGold));
}

}  // namespace race
