#pragma once
// Pages: the four page areas of the game, one per feature folder.

#include "career/career_pages.hpp"
#include "economy/shop_pages.hpp"
#include "race/pages/race_pages.hpp"
#include "ui/pages/shell_pages.hpp"

class Game;
namespace platform {
class BehaviourRegistry;
}

struct Pages {
  explicit Pages(Game& game) : shell(game), race(game), career(game), shop(game) {}
  void Register(platform::BehaviourRegistry& registry) {
    shell.Register(registry);
    race.Register(registry);
    career.Register(registry);
    shop.Register(registry);
  }

  ui::ShellPages shell;
  race::RacePages race;
  career::CareerPages career;
  economy::ShopPages shop;
};
