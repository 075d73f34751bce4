/*
 * Turns a horizontal drag into rotation of the showcase model. Touch begin captures one finger,
 * its moves send their steps as shares of the control's width, and its end frees the control for
 * another.
 */
#include "ui/controls/moderotate.hpp"

#include "game.hpp"

namespace ui {

platform::Result Moderotate::EventActive(const platform::Caller&) {
  m_lastX = m_lastY = 0;
  if (m_object != nullptr) {
    const platform::Vec2 size = m_object->ScreenSize();
    m_width = size.x;
    m_height = size.y;
  }
  if (!ui().InEditor()) m_uibackdrop = &game.bridge.GetUIBackdrop();
  return 1;
}

platform::Result Moderotate::EventTouchBegin(int touch, double x, double y) {
  if (m_bSetCapture || m_object == nullptr) return 1;
  ui().CaptureTouch(*m_object, touch);
  m_bSetCapture = true;
  touch_ = touch;
  m_lastX = x;
  m_lastY = y;
  return 1;
}

platform::Result Moderotate::EventTouchMove(int touch, double x, double y) {
  // Only the captured finger turns the model; another one passing over it does not.
  if (!Holds(touch)) return 1;
  const double dx = m_lastX - x;
  // Dragging right is negative: 50 units on a control 200 wide send -0.25. The width check
  // prevents a division by zero.
  if (m_uibackdrop != nullptr && m_width > 0 && dx != 0) m_uibackdrop->ModeRotate(dx / m_width);
  m_lastX = x;
  m_lastY = y;
  return 1;
}

platform::Result Moderotate::EventTouchEnd(int touch, double, double) {
  if (!Holds(touch)) return 1;
  ui().ReleaseTouch(*m_object, touch);
  m_bSetCapture = false;
  return 1;
}

}  // namespace ui
