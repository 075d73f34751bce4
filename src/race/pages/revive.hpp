#pragma once
// revive: offered when the player's car is down to 0 HP. Until its own page
// comes it only keeps the car it was opened for.

#include "platform/entity_handle.hpp"
#include "ui/page.hpp"

namespace race {

class Revive : public ui::Page {
 public:
  explicit Revive(Game& g) : Page(g) {}
  platform::EntityHandle m_player;
};

}  // namespace race
