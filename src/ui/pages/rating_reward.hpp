#pragma once
// The rating of the game: the shell's rating screen, and on the channels that
// pay for it a one-time reward of 10 crystals, saved at once.

class Game;
namespace platform {
class Control;
}

namespace ui {

inline constexpr int kRatingCrystals = 10;

// The shell's rating screen; the reward once, through the shop, then saved.
void RateGame(Game& game);
// The rating button where the channel has one, and its crystal tip where the channel
// pays for rating and the release is out.
void ShowRatingOffer(Game& game, platform::Control* button, platform::Control* tip);

}  // namespace ui
