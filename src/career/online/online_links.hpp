#pragma once
// What the online pages ask of pages outside the career: the top bar that hosts them,
// the tip dialog, the shop's currency operations and the hub's race start. Each call
// goes to its page once that page exists; until then it does the least that keeps the
// online road playable and logs what it stood in for.

#include <string_view>

class Game;

namespace career {

// The top bar shows a hosted page in place of the one it shows.
void TopBarShow(Game& game, std::string_view page);
// The tip dialog "help_page" with one of its tips.
void OpenTip(Game& game, int tip);
// Gold and crystals, through the shop's currency operations; they never save.
void ChangeGold(Game& game, int amount);
void ChangeCrystal(Game& game, int amount);
// False, spending nothing and opening the shop on its crystal tab, when the player holds fewer.
bool SpendCrystal(Game& game, int amount);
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
