/*
 * Builds the career's pages around one shared Game and binds each to a behaviour name, so a layout
 * that carries the name is driven by the page object held here.
 */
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
      map_lv_info(game),
      daily_challenge(game),
      map_net(game),
      race_page_net(game),
      festival_net(game),
      net_loading(game),
      net_buy_ticket(game),
      net_waiting(game),
      item_get_net(game) {}

// The strings are the link to the layouts and need not match the member names: map_lv answers to
// "maplv_page". Renaming one here without its layout breaks the binding.
void CareerPages::Register(platform::BehaviourRegistry& registry) {
  registry.AddObject("story_page", story);
  registry.AddObject("map_page", map);
  registry.AddObject("star_unlock", star_unlock);
  registry.AddObject("maplv_page", map_lv);
  registry.AddObject("cup_giftcar", cup_giftcar);
  registry.AddObject("league", league);
  registry.AddObject("map_lv_info", map_lv_info);
  registry.AddObject("daily_challenge", daily_challenge);
  registry.AddObject("map_net", map_net);
  registry.AddObject("race_page_net", race_page_net);
  registry.AddObject("festival_net", festival_net);
  registry.AddObject("net_loading", net_loading);
  registry.AddObject("net_buy_ticket", net_buy_ticket);
  registry.AddObject("net_waiting", net_waiting);
  registry.AddObject("item_get_net", item_get_net);
}

}  // namespace career
