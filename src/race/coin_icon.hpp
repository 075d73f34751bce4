#pragma once
// The coin icon of the race's coin look (a festival's coin, or 0 for the ordinary one).

namespace platform {
class Control;
}
class Game;

namespace race {

void ShowCoinIcon(Game& game, platform::Control* icon);

}  // namespace race
