#pragma once
// PageAreas: owns the four page areas that Game::pages refers to; only game.cpp builds it.

#include "career/career_pages.hpp"
#include "economy/shop_pages.hpp"
#include "race/pages/race_pages.hpp"
#include "ui/pages/shell_pages.hpp"

class Game;
namespace platform {
class BehaviourRegistry;
}

struct PageAreas {
  explicit PageAreas(Game& game) : shell(game), race(game), career(game), shop(game) {}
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
