#include "ui/controls/steerbutton.hpp"

namespace ui {

Steerbutton::Steerbutton(Game& g) : ControlBehaviour(g) {
  properties = {{"normal", ""}, {"press", ""}};
}

platform::Result Steerbutton::EventInit(platform::ControlId id) {
  Resolve(id);
  ShowSymbol("normal");
  m_state = STEER_BUTTON_NORMAL;
  m_ID = id;
  return 1;
}

void Steerbutton::SetSymbol(std::string_view normal, std::string_view press) {
  properties.Set("normal", std::string(normal));
  properties.Set("press", std::string(press));
  ShowSymbol("normal");
}

void Steerbutton::EnableButton(bool enable) {
  m_bEnAble = enable;
  if (m_object != nullptr) EnableWithTint(*m_object, enable);
}

platform::Result Steerbutton::EventTouchBegin(int touch, double, double) {
  if (m_bTouchBegin) return 1;
  m_state = STEER_BUTTON_PRESS;
  ShowSymbol("press");
  ui().CaptureTouch(*m_object, touch);
  m_bTouchBegin = true;
  touch_ = touch;
  return 1;
}

platform::Result Steerbutton::EventTouchEnd(int touch, double, double) {
  if (!m_bTouchBegin) return 0;
  if (touch != touch_) return 1;
  ui().ReleaseTouch(*m_object, touch);
  Reset();
  return 1;
}

void Steerbutton::EventReleaseCapture() {
  Log("clear");
  Reset();
}

void Steerbutton::Reset() {
  m_bTouchBegin = false;
  m_state = STEER_BUTTON_NORMAL;
  ShowSymbol("normal");
}

}  // namespace ui
