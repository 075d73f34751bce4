#pragma once
// The calls career pages make into other pages: the tip dialog and the prize pop-up. A
// thin one is the one place to point at the real page once it offers the operation.

class Game;

namespace career {

// The tip dialog "help_page" with one tip.
void ShowTip(Game& game, int tip);
// The prize pop-up "lucky_shop_item" on a sequence of the maps' prize table; a
// preview only shows it, otherwise the prizes are granted and the game saves.
void ShowMapPrizes(Game& game, int sequence, bool preview);
// The same pop-up on a cup's prize (the cup table's sequence of that cup).
void ShowCupPrizes(Game& game, int cup, bool preview);

}  // namespace career
