#include "race/register_race.hpp"

#include "game.hpp"
#include "race/car.hpp"
#include "race/checkpoint.hpp"
#include "race/finish_line.hpp"
#include "race/level.hpp"
#include "race/startpoint.hpp"
#include "ui/page_table.hpp"

namespace race {

namespace {
template <typename T>
void Entity(Game& game, std::string name) {
  game.entity_behaviours.Register(std::move(name), [&game] { return std::make_unique<T>(game); });
}
// Under the behaviour name the page's layout binds by default.
void Page(Game& game, std::string_view page, platform::Behaviour& object) {
  game.behaviours.AddObject(std::string(ui::PageBehaviourName(page)), object);
}
}  // namespace

void RegisterRaceBehaviours(Game& game) {
  Entity<Level>(game, "level");
  Entity<StartPoint>(game, "startpoint");
  Entity<CheckPoint>(game, "checkpoint");
  Entity<FinishLine>(game, "finish_line");
  Entity<Car>(game, "car");

  Page(game, "story", game.story);
  Page(game, "countdown", game.countdown);
  Page(game, "loading", game.loading);
  Page(game, "battle", game.battle);
  Page(game, "revive", game.revive);
}

}  // namespace race
