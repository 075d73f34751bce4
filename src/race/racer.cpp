/*
 * Answers the track entities' questions about a car through the Game: its behaviour, its part in
 * the race and whether it is the player's.
 */
#include "race/racer.hpp"

#include "game.hpp"

namespace race {

Racer* RacerOf(Game& game, platform::EntityHandle car) {
  // The cast gives null for a script that is no Racer, so callers must test the result.
  return dynamic_cast<Racer*>(game.entity_system.Script(car));
}

bool IsCompetitor(Game& game, platform::EntityHandle entity) {
  return game.race_manager.IsCompetitor(entity);
}

bool IsPlayerCar(Game& game, platform::EntityHandle entity) {
  const platform::CarComponent* car = game.entity_system.Car(entity);
  return car != nullptr && car->IsPlayer();
}

}  // namespace race
