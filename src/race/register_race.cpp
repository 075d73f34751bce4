/*
 * Registers a factory for each race entity under the name it is looked up by.
 */
#include "race/register_race.hpp"

#include "game.hpp"
#include "race/car.hpp"
#include "race/checkpoint.hpp"
#include "race/finish_line.hpp"
#include "race/level.hpp"
#include "race/startpoint.hpp"

namespace race {

namespace {
template <typename T>
void Entity(Game& game, std::string name) {
  // The factory keeps a reference to the Game, which must therefore outlive the registry's use of
  // it.
  game.entity_behaviours.Register(std::move(name), [&game] { return std::make_unique<T>(game); });
}
}  // namespace

void RegisterRaceBehaviours(Game& game) {
  Entity<Level>(game, "level");
  Entity<StartPoint>(game, "startpoint");
  Entity<CheckPoint>(game, "checkpoint");
  Entity<FinishLine>(game, "finish_line");
  Entity<Car>(game, "car");
}
}  // namespace race
