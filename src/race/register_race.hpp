#pragma once
// Puts the race's entity behaviours and race pages into the Game's registries.

class Game;

namespace race {

void RegisterRaceBehaviours(Game& game);

}  // namespace race
