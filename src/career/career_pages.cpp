#include "career/career_pages.hpp"

#include "platform/behaviour_registry.hpp"

namespace career {

CareerPages::CareerPages(Game& game)
    : story(game),
      map(game),
      star_unlock(game),
      map_lv(game),
      cup_giftcar(game),
      league(game),
      map_lv_info(game) {}

void CareerPages::Register(platform::BehaviourRegistry& registry) {
  registry.AddObject("story_page", story);
  registry.AddObject("map_page", map);
  registry.AddObject("star_unlock", star_unlock);
  registry.AddObject("maplv_page", map_lv);
  registry.AddObject("cup_giftcar", cup_giftcar);
  registry.AddObject("league", league);
  registry.AddObject("map_lv_info", map_lv_info);
}

}  // namespace career
