#pragma once
// What the pressable controls share (button, list button, steering button): a touch that
// begins on the control is captured and shows it pressed, a move of that touch shows it
// pressed inside and normal outside, and its end releases it and shows it normal.

#include "ui/control_behaviour.hpp"
#include "ui/control_constants.hpp"

namespace ui {

class PressControl : public ControlBehaviour {
 public:
  using ControlBehaviour::ControlBehaviour;

  int m_state = BUTTON_NORMAL;
  bool m_bTouchBegin = false;

 protected:
  // Captures the touch and shows `press`; remembers the finger and where it began.
  void Press(int touch, double x, double y);
  // The held touch moved: pressed inside the control, normal outside.
  void Follow(double x, double y);
  // The press is over (the touch ended or was handed on): its capture released, `normal` shown.
  void Unpress(int touch);
  // The capture was taken away: `normal` shown.
  void Unpress();

  int held_touch() const { return touch_; }
  double begin_x() const { return begin_x_; }
  double begin_y() const { return begin_y_; }

 private:
  int touch_ = 0;
  double begin_x_ = 0, begin_y_ = 0;
};

}  // namespace ui
