#pragma once
// A part of an animated group that tells its page when its own track of the group's
// animation ends (ANIM_END, 0, 0): a layout times a page's step inside an animation
// by the length it gives that track.

#include "ui/control_behaviour.hpp"

namespace ui {

class Animevent : public ControlBehaviour {
 public:
  explicit Animevent(Game& g) : ControlBehaviour(g) {}
  platform::Result EventInit(platform::ControlId id) override;
};

}  // namespace ui
