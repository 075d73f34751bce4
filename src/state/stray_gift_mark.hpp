#pragma once
// The gift-pack mark that earlier versions of the hub set by mistake: pack 6 in place
// of the racers' pack 5, once every racer was owned.

class Game;

namespace state {

// Clears pack 6's mark where the loaded save shows it was never bought.
void ClearStrayGiftMark(Game& game);

}  // namespace state
