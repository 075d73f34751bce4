#include "race/pages/race_pages.hpp"

#include "platform/behaviour_registry.hpp"

namespace race {

RacePages::RacePages(Game& game)
    : countdown(game), loading(game), battle(game), control_panel(game), revive(game) {}

void RacePages::Register(platform::BehaviourRegistry& registry) {
  registry.AddObject("countdown", countdown);
  registry.AddObject("loadpage", loading);
  registry.AddObject("battle", battle);
  registry.AddObject("control_panel", control_panel);
  registry.AddObject("revive", revive);
}

}  // namespace race
