#include "ui/controls/button.hpp"

#include "ui/control_events.hpp"
#include "ui/control_sound.hpp"

namespace ui {

Button::Button(Game& g) : ControlBehaviour(g) {
  properties = {{"normal", ""}, {"press", ""}, {"disable", ""}, {"sound", ""}};
}

platform::Result Button::EventInit(platform::ControlId id) {
  ShowSymbol("normal");
  m_state = BUTTON_NORMAL;
  m_Count = 0;
  m_ID = id;
  return 1;
}

void Button::EnableButton(bool enable) {
  m_bEnAble = enable;
  if (m_object != nullptr) EnableWithTint(*m_object, enable);
}

void Button::Enable(bool enable) {
  m_bEnAble = enable;
  EnableWithSymbol(enable);
}

void Button::SetSymbol(std::string_view normal, std::string_view press) {
  SetNormalAndPress(normal, press);
}

platform::Result Button::EventTouchBegin(int touch, double, double) {
  m_state = BUTTON_PRESS;
  ShowSymbol("press");
  ui().CaptureTouch(*m_object, touch);
  ++m_Count;
  m_bTouchBegin = true;
  return 1;
}

platform::Result Button::EventTouchMove(int, double x, double y) {
  if (!m_bTouchBegin) return 1;
  const bool inside = Hits(x, y);
  m_state = inside ? BUTTON_PRESS : BUTTON_NORMAL;
  ShowSymbol(inside ? "press" : "normal");
  return 1;
}

platform::Result Button::EventTouchEnd(int touch, double x, double y) {
  if (!m_bTouchBegin) return 0;
  m_bTouchBegin = false;
  ui().ReleaseTouch(*m_object, touch);
  // The press is over wherever it ends, even after a jump outside with no move between.
  m_state = BUTTON_NORMAL;
  ShowSymbol("normal");
  if (Hits(x, y)) {
    PlayControlSound(game, properties.Text("sound"));
    Broadcast(events::BN_CLICK, m_ID, 0);
  }
  return 1;
}

}  // namespace ui
