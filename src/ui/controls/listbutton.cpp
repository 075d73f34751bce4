#include "ui/controls/listbutton.hpp"

#include <cmath>

#include "ui/control_events.hpp"

namespace ui {

namespace {
constexpr double kHandOver = 8;
}

Listbutton::Listbutton(Game& g) : ControlBehaviour(g) {
  properties = {{"normal", ""}, {"press", ""}, {"disable", ""}};
}

platform::Result Listbutton::EventInit(platform::ControlId id) {
  Resolve(id);
  ShowSymbol("normal");
  m_state = BUTTON_NORMAL;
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
  if (m_bTouchBegin) return 1;
  m_state = BUTTON_PRESS;
  ShowSymbol("press");
  ui().CaptureTouch(*m_object, touch);
  m_beginX = x;
  m_beginY = y;
  m_bTouchBegin = true;
  return 1;
}

platform::Result Listbutton::EventTouchMove(int touch, double x, double y) {
  if (!m_bTouchBegin) return 1;
  if (std::fabs(x - m_beginX) > kHandOver || std::fabs(y - m_beginY) > kHandOver) {
    ShowSymbol("normal");
    m_state = BUTTON_NORMAL;
    ui().ReleaseTouch(*m_object, touch);
    m_bTouchBegin = false;
    if (m_listbox != nullptr) {
      ui().CaptureTouch(*m_listbox, touch);
      ui().DeliverTouch(*m_listbox, platform::TouchKind::Begin, touch, m_beginX, m_beginY);
      ui().DeliverTouch(*m_listbox, platform::TouchKind::Move, touch, x, y);
    }
    return 1;
  }
  const bool inside = Hits(x, y);
  m_state = inside ? BUTTON_PRESS : BUTTON_NORMAL;
  ShowSymbol(inside ? "press" : "normal");
  return 1;
}

platform::Result Listbutton::EventTouchEnd(int touch, double x, double y) {
  if (!m_bTouchBegin) return 0;
  m_bTouchBegin = false;
  ui().ReleaseTouch(*m_object, touch);
  // The press is over wherever it ends, even after a jump outside with no move between.
  m_state = BUTTON_NORMAL;
  ShowSymbol("normal");
  if (Hits(x, y)) {
    Broadcast(events::BN_CLICK, m_ID, 0);
  }
  return 1;
}

}  // namespace ui
