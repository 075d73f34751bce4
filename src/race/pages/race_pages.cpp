/*
 * Registers the pages' listener with the race manager on construction and removes it on
 * destruction, so the manager is not left holding a destroyed listener.
 */
#include "race/pages/race_pages.hpp"

#include "game.hpp"

namespace race {

RacePages::RacePages(Game& game) : PageArea(game) {
  game.race_manager.Listen(events_);
}

RacePages::~RacePages() {
  game_.race_manager.StopListening(events_);
}

}  // namespace race
