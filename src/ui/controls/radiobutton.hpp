#pragma once
// The image radio button: checked by a touch or from code, unchecked by its group.

#include "ui/control_behaviour.hpp"
#include "ui/control_constants.hpp"

namespace ui {

class Radiobutton : public ControlBehaviour {
 public:
  explicit Radiobutton(Game& game);

  platform::Result EventInit(platform::ControlId id) override;
  platform::Result EventTouchBegin(int touch, double x, double y) override;
  platform::Result EventTouchMove(int, double, double) override { return 1; }
  platform::Result EventTouchEnd(int, double, double) override { return 1; }

  // check on a normal button: the group first, then (with send_click) the page's click.
  void SetCheck(bool check, bool send_click);
  void Enable(bool enable);
  int Event_Radio_SetCheck(const platform::ControlEvent& e);

  int m_state = RADIO_NORMAL;
};

}  // namespace ui
