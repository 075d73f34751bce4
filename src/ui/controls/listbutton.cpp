/*
 * Acts as a button within a list. A press that stays near its start ends in BN_CLICK with the id,
 * while a move of more than 8 units on either axis drops the press and replays the touch into the
 * list.
 */
#include "ui/controls/listbutton.hpp"

#include <cmath>

#include "ui/control_events.hpp"

namespace ui {

namespace {
constexpr double kHandOver = 8;
}

Listbutton::Listbutton(Game& g) : PressControl(g) {
  properties = {{"normal", ""}, {"press", ""}, {"disable", ""}};
}

platform::Result Listbutton::EventInit(platform::ControlId id) {
  Resolve(id);
  ShowSymbol("normal");
  m_state = BUTTON_NORMAL;
  // Replaces an id given earlier, so SetID has to come after this.
  m_ID = id;
  return 1;
}

void Listbutton::Enable(bool enable) {
  if (m_object != nullptr) EnableWithTint(*m_object, enable);
}

void Listbutton::Enable_Tex(bool enable) {
  m_bEnAble = enable;
  EnableWithSymbol(enable);
}

void Listbutton::SetSymbol(std::string_view normal, std::string_view press) {
  SetNormalAndPress(normal, press);
}

platform::Result Listbutton::EventTouchBegin(int touch, double x, double y) {
  if (!m_bTouchBegin) Press(touch, x, y);
  return 1;
}

platform::Result Listbutton::EventTouchMove(int touch, double x, double y) {
  if (!m_bTouchBegin) return 1;
  // Read before Unpress, because the hand-over still needs the point where the press began.
  const double from_x = begin_x(), from_y = begin_y();
  if (std::fabs(x - from_x) > kHandOver || std::fabs(y - from_y) > kHandOver) {
    Unpress(touch);
    if (m_listbox != nullptr) {
      ui().CaptureTouch(*m_listbox, touch);
      // Begin is replayed at the old point so that a ListMotion counts the distance already
      // travelled: pressed at y 100 and now at 110, it sees a drag of 10, not 0.
      ui().DeliverTouch(*m_listbox, platform::TouchKind::Begin, touch, from_x, from_y);
      ui().DeliverTouch(*m_listbox, platform::TouchKind::Move, touch, x, y);
    }
    return 1;
  }
  Follow(x, y);
  return 1;
}

platform::Result Listbutton::EventTouchEnd(int touch, double x, double y) {
  if (!m_bTouchBegin) return 0;
  // The press is over wherever it ends, even after a jump outside with no move between.
  Unpress(touch);
  if (Hits(x, y)) Broadcast(events::BN_CLICK, m_ID, 0);
  return 1;
}

}  // namespace ui
