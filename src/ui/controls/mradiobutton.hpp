#pragma once
// The material radio button of 3D controls: a radio button that shows materials.

#include "ui/control_behaviour.hpp"
#include "ui/control_constants.hpp"

namespace ui {

class Mradiobutton : public ControlBehaviour {
 public:
  explicit Mradiobutton(Game& game);

  platform::Result EventInit(platform::ControlId id) override;
  platform::Result EventTouchBegin(int touch, double x, double y) override;
  platform::Result EventTouchMove(int, double, double) override { return 1; }
  platform::Result EventTouchEnd(int, double, double) override { return 1; }

  // No state test: true always tells the group and clicks.
  void SetCheck(bool check);
  void Enable(bool enable);
  int Event_Radio_SetCheck(const platform::ControlEvent& e);

  int m_state = MATERIAL_RADIO_NORMAL;
};

}  // namespace ui
