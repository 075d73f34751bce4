#pragma once
// moderotate: turns the showcase's model behind the menu pages as one captured
// finger drags across the control; a full width of drag is a fraction of 1.

#include "platform/bridge.hpp"
#include "ui/control_behaviour.hpp"

namespace ui {

class Moderotate : public ControlBehaviour {
 public:
  explicit Moderotate(Game& g) : ControlBehaviour(g) {}

  platform::Result EventInit(platform::ControlId) override { return 1; }
  platform::Result EventActive(const platform::Caller& caller) override;
  platform::Result EventTouchBegin(int touch, double x, double y) override;
  platform::Result EventTouchMove(int touch, double x, double y) override;
  platform::Result EventTouchEnd(int touch, double x, double y) override;
  void EventReleaseCapture() override { m_bSetCapture = false; }

  bool m_bSetCapture = false;
  double m_lastX = 0, m_lastY = 0;
  double m_width = 0, m_height = 0;
  platform::Showcase* m_uibackdrop = nullptr;

 private:
  bool Holds(int touch) const { return m_bSetCapture && touch == touch_; }
  int touch_ = 0;
};

}  // namespace ui
