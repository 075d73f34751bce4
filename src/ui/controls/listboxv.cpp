/*
 * A vertical list on top of ListMotion that tells a tap from a drag. A tap on a child sends
 * LBN_SELECT, and other releases go on to Release to coast or stop. The attached scroll bar gets
 * its range after each layout and its position from OnScrolled, while ScrollToPos reuses the base
 * class's timed ease.
 */
#include "ui/controls/listboxv.hpp"

#include <algorithm>
#include <cmath>

#include "ui/control_events.hpp"
#include "ui/controls/groupbox.hpp"
#include "ui/controls/scrollbarv.hpp"

namespace ui {

namespace {
constexpr double kTapTravel = 6;
}

Listboxv::Listboxv(Game& g) : ListMotion(g) {
  properties = {{"Margin", 6.0}, {"Speed", 2.0}, {"BkGround", ""}, {"YOffset", 0.0}};
}

void Listboxv::CalcLayout() {
  ListMotion::CalcLayout();
  Log("list CalcLayout");
  if (auto* bar = platform::BehaviourAs<Scrollbarv>(m_scroll)) bar->SetMaxScroll(m_ScrollLimitY);
}

void Listboxv::OnScrolled(double pos) {
  if (auto* bar = platform::BehaviourAs<Scrollbarv>(m_scroll)) bar->ScrollToPos(pos);
}

platform::Result Listboxv::EventTouchBegin(int touch, double x, double y) {
  m_bTouchBegin = true;
  moved = false;
  return ListMotion::EventTouchBegin(touch, x, y);
}

platform::Result Listboxv::EventTouchMove(int touch, double x, double y) {
  if (m_state != TAB_MOVING) return 1;
  moved = true;
  return ListMotion::EventTouchMove(touch, x, y);
}

platform::Result Listboxv::EventTouchEnd(int touch, double x, double y) {
  if (m_state != TAB_MOVING) return 0;
  // One move event is enough to rule out a tap, however short; without one, the end must still lie
  // less than 6 units above or below the start.
  const bool tap = m_bTouchBegin && !moved && std::fabs(y - m_DownY) < kTapTravel;
  m_bTouchBegin = false;
  if (tap) {
    ui().ReleaseTouch(*m_object, touch);
    for (int i = 0; i < m_object->ChildCount(); ++i) {
      if (m_object->Child(i)->HitTest(x, y)) {
        Broadcast(events::LBN_SELECT, 0, i);
        return 1;
      }
    }
  }
  return Release(x, y);
}

void Listboxv::SetScrollPos(double pos) {
  // The target moves along with the position, or the follow step in Update would pull the list
  // back to the old one.
  m_DesireScrollPos = pos;
  SetAxisScroll(pos);
}

void Listboxv::ScrollToPos(double pos, double seconds) {
  pos = std::clamp(pos, 0.0, m_ScrollLimitY);
  m_DesireScrollPos = pos;
  if (seconds <= 0) {
    m_slide_state = TAB_STATE_STOP;
    m_fVelocity = 0;
    SetAxisScroll(pos);
    return;
  }
  // These are the inputs of the ease in ListMotion::Update; `seconds` is its divisor and is above
  // 0 here.
  m_OldScrollPos = GetScrollPos();
  m_fMaxTime = seconds;
  m_fDeltaTime = 0;
  m_slide_state = TAB_STATE_STOPING;
}

void Listboxv::SetIsRadio(bool radio) {
  radio_ = radio;
  if (radio && m_object != nullptr)
    RadioGroup::Listen(ui(), *m_object, platform::Method(this, &Listboxv::Event_Radio_Check));
}

int Listboxv::Event_Radio_Check(const platform::ControlEvent& e) {
  // SetIsRadio(false) removes no listener, so the flag is what turns the exchange off.
  if (!radio_ || m_object == nullptr) return 0;
  return RadioGroup::Exchange(ui(), *m_object, e);
}

}  // namespace ui
