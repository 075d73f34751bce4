#pragma once
// The gift-pack offer the title and the hub make when they are shown.

class Game;

namespace state {
struct GiftList;
}

namespace ui {

// Offers a pack from the shell's gift list `list` (from 1) when that list exists and its
// offer mode is not 0. The list, or nothing when the shell has none by that number.
state::GiftList* OfferGiftPack(Game& game, int list);

}  // namespace ui
