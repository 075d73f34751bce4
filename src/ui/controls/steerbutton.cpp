/*
 * Gives polling code a pressed state that one finger holds at a time. The first touch presses
 * through PressControl, and only that finger's end or the loss of the capture brings back normal.
 */
#include "ui/controls/steerbutton.hpp"

namespace ui {

Steerbutton::Steerbutton(Game& g) : PressControl(g) {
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

platform::Result Steerbutton::EventTouchBegin(int touch, double x, double y) {
  // The finger that holds it; a second finger is ignored.
  if (!m_bTouchBegin) Press(touch, x, y);
  return 1;
}

platform::Result Steerbutton::EventTouchEnd(int touch, double, double) {
  // Returns 0 when nothing was held. If finger 3 holds the button, the end of finger 5 returns 1
  // and the button stays pressed.
  if (!m_bTouchBegin) return 0;
  if (touch == held_touch()) Unpress(touch);
  return 1;
}

void Steerbutton::EventReleaseCapture() {
  Log("clear");
  Unpress();
}

}  // namespace ui
