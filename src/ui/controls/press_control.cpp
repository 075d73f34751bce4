/*
 * Keeps the shown symbol, m_state and the touch capture in step, so that a derived control need
 * only decide which touch may press it and when the press ends.
 */
#include "ui/controls/press_control.hpp"

namespace ui {

void PressControl::Press(int touch, double x, double y) {
  m_state = BUTTON_PRESS;
  ShowSymbol("press");
  ui().CaptureTouch(*m_object, touch);
  m_bTouchBegin = true;
  touch_ = touch;
  begin_x_ = x;
  begin_y_ = y;
}

void PressControl::Follow(double x, double y) {
  const bool inside = Hits(x, y);
  m_state = inside ? BUTTON_PRESS : BUTTON_NORMAL;
  ShowSymbol(inside ? "press" : "normal");
}

void PressControl::Unpress(int touch) {
  ui().ReleaseTouch(*m_object, touch);
  Unpress();
}

// Releases nothing itself: the other overload has already done so, or the capture was lost.
void PressControl::Unpress() {
  m_bTouchBegin = false;
  m_state = BUTTON_NORMAL;
  ShowSymbol("normal");
}

}  // namespace ui
