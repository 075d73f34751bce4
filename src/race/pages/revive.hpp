#pragma once
// revive: offered when the player's car is down to 0 HP. Until its own page
// comes it only keeps the car it was opened for and takes the shell's video answer.

#include <functional>

#include "platform/entity_handle.hpp"
#include "ui/page.hpp"

namespace race {

class Revive : public ui::Page {
 public:
  explicit Revive(Game& g) : Page(g) {}

  // The shell's answer that the revive video was watched: a free revive while the page
  // is open; ignored otherwise. Whether it revived.
  bool VedioEnd();

  platform::EntityHandle m_player;
  // The free revive, until the page's own comes.
  std::function<void()> on_video;
};

}  // namespace race
