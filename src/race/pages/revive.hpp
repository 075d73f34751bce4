#pragma once
// revive: offered when the player's car is down to 0 HP. Until its own page
// comes it only keeps the car it was opened for, whether it is shown, and takes the
// shell's video answer.

#include <functional>

#include "platform/entity_handle.hpp"
#include "ui/page.hpp"

namespace race {

class Revive : public ui::Page {
 public:
  explicit Revive(Game& g) : Page(g) {}

  platform::Result EventActive(const platform::Caller&) override {
    m_isopen = true;
    return 1;
  }
  platform::Result EventDeactive(const platform::Caller&) override {
    m_isopen = false;
    return 1;
  }
  // The shell's answer that the revive video was watched: a free revive while the page
  // is open; ignored otherwise. Whether it revived.
  bool VedioEnd();

  platform::EntityHandle m_player;
  bool m_isopen = false;
  // The free revive, until the page's own comes.
  std::function<void()> on_video;
};

}  // namespace race
