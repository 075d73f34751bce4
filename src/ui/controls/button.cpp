/*
 * Turns a press released over the button into a sound and a BN_CLICK carrying m_ID. Moves are
 * followed only while m_bTouchBegin is set, and the end clears the press before it tests the
 * point.
 */
#include "ui/controls/button.hpp"

#include "ui/control_events.hpp"
#include "ui/control_sound.hpp"

namespace ui {

Button::Button(Game& g) : PressControl(g) {
  // Left empty, `sound` is silent and `disable` leaves the picture unchanged.
  properties = {{"normal", ""}, {"press", ""}, {"disable", ""}, {"sound", ""}};
}

platform::Result Button::EventInit(platform::ControlId id) {
  // The id is not resolved here, so the symbol shows only if m_object is already bound.
  ShowSymbol("normal");
  m_state = BUTTON_NORMAL;
  m_Count = 0;
  m_ID = id;
  return 1;
}

void Button::EnableButton(bool enable) {
  m_bEnAble = enable;
  // This greys the control and keeps its symbol, while Enable switches the symbol instead.
  if (m_object != nullptr) EnableWithTint(*m_object, enable);
}

void Button::Enable(bool enable) {
  m_bEnAble = enable;
  EnableWithSymbol(enable);
}

void Button::SetSymbol(std::string_view normal, std::string_view press) {
  SetNormalAndPress(normal, press);
}

platform::Result Button::EventTouchBegin(int touch, double x, double y) {
  Press(touch, x, y);
  ++m_Count;
  return 1;
}

platform::Result Button::EventTouchMove(int, double x, double y) {
  if (m_bTouchBegin) Follow(x, y);
  return 1;
}

platform::Result Button::EventTouchEnd(int touch, double x, double y) {
  // Returns 0 when no press is held; a release outside still returns 1, without a click.
  if (!m_bTouchBegin) return 0;
  // The press is over wherever it ends, even after a jump outside with no move between.
  Unpress(touch);
  if (Hits(x, y)) {
    PlayControlSound(game, properties.Text("sound"));
    Broadcast(events::BN_CLICK, m_ID, 0);
  }
  return 1;
}

}  // namespace ui
