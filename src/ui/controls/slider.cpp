/*
 * Turns a finger's place on the control into a ratio, shows it as a point in the paused animation
 * and broadcasts it scaled by m_range. The touch handlers all go through Change, while SetRatio
 * alone moves the picture silently. One finger holds the slider from its begin to its end.
 */
#include "ui/controls/slider.hpp"

#include <algorithm>
#include <cmath>

#include "ui/control_events.hpp"

namespace ui {

Slider::Slider(Game& g) : ControlBehaviour(g) {
  properties = {{"animation", ""}, {"horizon", true}};
}

platform::Result Slider::EventInit(platform::ControlId id) {
  if (m_object != nullptr) {
    // Played first so that there is an animation to position, then paused so that it stays at
    // m_ratio.
    m_object->PlayAnimation(properties.Text("animation"), false);
    m_object->SetAnimationTime(m_ratio);
    m_object->PauseAnimation();
  }
  m_ID = id;
  return 1;
}

void Slider::SetRatio(double ratio) {
  m_ratio = std::clamp(ratio, 0.0, 1.0);
  if (m_object != nullptr) m_object->SetAnimationTime(m_ratio);
}

void Slider::EnableSlider(bool enable) {
  if (m_object != nullptr) EnableWithTint(*m_object, enable);
}

double Slider::RatioAt(double x, double y) const {
  const platform::Vec2 centre = m_object->ScreenPosition();
  const platform::Vec2 size = m_object->ScreenSize();
  double ratio = 0;
  if (properties.Flag("horizon")) {
    // Measured from the left edge: a centre of 300, a width of 200 and x at 250 give 50 / 200 =
    // 0.25.
    if (size.x > 0) ratio = (x - (centre.x - size.x / 2)) / size.x;
  } else if (size.y > 0) {
    ratio = (y - (centre.y - size.y / 2)) / size.y;
  }
  return std::clamp(ratio, 0.0, 1.0);
}

void Slider::Change(double x, double y) {
  SetRatio(RatioAt(x, y));
  // Rounded down to a whole step: 0.25 of a range of 1000 sends 250.
  Broadcast(events::SLD_CHANGE, m_ID, static_cast<int>(std::floor(m_ratio * m_range)));
}

platform::Result Slider::EventTouchBegin(int touch, double x, double y) {
  if (m_bTouchBegin) return 1;
  Log("slider touch");
  ui().CaptureTouch(*m_object, touch);
  m_bTouchBegin = true;
  touch_ = touch;
  Change(x, y);
  return 1;
}

platform::Result Slider::EventTouchMove(int touch, double x, double y) {
  if (m_bTouchBegin && touch == touch_) Change(x, y);
  return 1;
}

platform::Result Slider::EventTouchEnd(int touch, double x, double y) {
  if (!m_bTouchBegin) return 0;
  // Another finger's end leaves the hold in place.
  if (touch != touch_) return 1;
  m_bTouchBegin = false;
  Change(x, y);
  ui().ReleaseTouch(*m_object, touch);
  return 1;
}

}  // namespace ui
