#pragma once
// The calls career pages make into pages of other areas that are still thin here:
// hosting a page in the top bar, its background, paying crystals through the shop, the
// tip dialog and the prize pop-up.
// Each is the one place to point at the real page once it offers the operation.

#include <string_view>
#include <vector>

class Game;
namespace platform {
class Control;
}

namespace career {

// The top bar hosts the page of that name in place of `from`, the page asking.
void ShowOnTopbar(Game& game, platform::Control* from, std::string_view page);
// The top bar's plain background behind the hosted page (true) or the showcase (false).
void ShowTopbarBackground(Game& game, bool plain);
// Pays crystals or gold; false and nothing paid when the player holds too few.
bool SpendCrystal(Game& game, int amount);
bool SpendGold(Game& game, int amount);
// The shop offers gift packs (indexes 1..) on the page that asks.
void OfferGifts(Game& game, const std::vector<int>& indexes);
// The tip dialog "help_page" with one tip.
void ShowTip(Game& game, int tip);
// The prize pop-up "lucky_shop_item" on a sequence of the maps' prize table; a
// preview only shows it, otherwise the prizes are paid and the game saves.
void ShowMapPrizes(Game& game, int sequence, bool preview);

}  // namespace career
