#pragma once
// The rating of the game: the shell's rating screen, and on the channels that
// pay for it a one-time reward of 10 crystals, saved at once.

class Game;

namespace ui {

inline constexpr int kRatingCrystals = 10;

void RateGame(Game& game);

}  // namespace ui
