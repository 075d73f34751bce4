#include "race/pages/race_pages.hpp"

#include "game.hpp"
#include "platform/behaviour_registry.hpp"

namespace race {

RacePages::RacePages(Game& game)
    : countdown(game),
      loading(game),
      battle(game),
      control_panel(game),
      revive(game),
      scene_name(game),
      pause(game),
      eliminate(game),
      studyhint(game),
      ctrl_option(game),
      studyend(game),
      rank(game),
      winlose(game),
      card_page(game),
      end_menu(game),
      events_(game) {
  game.race_manager.Listen(events_);
}

void RacePages::Register(platform::BehaviourRegistry& registry) {
  registry.AddObject("countdown", countdown);
  registry.AddObject("loadpage", loading);
  registry.AddObject("battle", battle);
  registry.AddObject("control_panel", control_panel);
  registry.AddObject("revive", revive);
  registry.AddObject("scene_name", scene_name);
  registry.AddObject("pause", pause);
  registry.AddObject("eliminate", eliminate);
  registry.AddObject("studyhint", studyhint);
  registry.AddObject("ctrl_option", ctrl_option);
  registry.AddObject("studyend", studyend);
  registry.AddObject("rank", rank);
  registry.AddObject("winlose", winlose);
  registry.AddObject("card_page", card_page);
  registry.AddObject("end_menu", end_menu);
}

}  // namespace race
