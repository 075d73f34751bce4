#pragma once
// The behaviours of the track's entities: triggers, pick-ups, obstacles and projectiles.

class Game;

namespace race {

void RegisterTrackBehaviours(Game& game);

}  // namespace race
