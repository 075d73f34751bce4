#pragma once
// What the online pages ask of other pages: the tip dialog, opened as a window, and
// the hub's race start.

#include <string_view>

class Game;

namespace career {

// The tip dialog "help_page" with one of its tips.
void OpenTip(Game& game, int tip);
// The hub's race start of the level set in the race manager.
void StartRace(Game& game);

// Tips the online pages show.
inline constexpr int kTipNetFailed = 8;
inline constexpr int kTipRewardFailed = 9;
inline constexpr int kTipSlotNotEnough = 10;
inline constexpr int kTipCoinsShort = 11;
inline constexpr int kTipSlotTime = 12;
inline constexpr int kTipCarLimit = 15;

}  // namespace career
