#pragma once
// The calls career pages make into the prize pop-up: the one place to point at it.

class Game;

namespace career {

// The prize pop-up "lucky_shop_item" on a sequence of the maps' prize table; a
// preview only shows it, otherwise the prizes are granted and the game saves.
void ShowMapPrizes(Game& game, int sequence, bool preview);
// The same pop-up on a cup's prize (the cup table's sequence of that cup).
void ShowCupPrizes(Game& game, int cup, bool preview);

}  // namespace career
