#pragma once
// The race start of the hub: loads the scene of the level set in the race
// manager and opens the loading page. Callers set the levels (and charge energy
// or tickets) first.

class Game;

namespace race {

// False, and nothing asked of the shell, when the level has no row or its city no scene.
bool StartRaceScene(Game& game);

}  // namespace race
