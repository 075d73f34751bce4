#pragma once
// The radio group: when one child radio is checked, every other child unchecks.

#include "ui/control_behaviour.hpp"

namespace ui {

// The exchange of a radio group, shared by the group and by a list in radio mode.
class RadioGroup {
 public:
  // Listens to the directed events of every child of the group.
  static void Listen(platform::UiSystem& ui, platform::Control& group, platform::Handler handler);
  // On RADIO_CHECK from the child with id p0: RADIO_SETCHECK (0) to every other child.
  static int Exchange(platform::UiSystem& ui, platform::Control& group,
                      const platform::ControlEvent& e);
};

class Groupbox : public ControlBehaviour {
 public:
  explicit Groupbox(Game& g) : ControlBehaviour(g) {}

  platform::Result EventInit(platform::ControlId id) override;
  int Event_Radio_Check(const platform::ControlEvent& e);
};

}  // namespace ui
