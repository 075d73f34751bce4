#pragma once
// racer_level_up: the pop-up of a new title level; it can lead the player to the hub's
// title button, leaving that button the only one that takes input.

#include "ui/page.hpp"

namespace economy {

class RacerLevelUp : public ui::Page {
 public:
  explicit RacerLevelUp(Game& g);

  platform::Result EventActive(const platform::Caller& caller) override;
  int Event_Enter(const platform::ControlEvent& e);
  int Event_GoTitle(const platform::ControlEvent& e);
};

}  // namespace economy
