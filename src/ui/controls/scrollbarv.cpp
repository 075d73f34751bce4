/*
 * Converts between a scroll position of 0 to m_MaxScroll and the thumb's offset from the middle of
 * the track, where up is positive. Code sets the limit and position through SetMaxScroll and
 * ScrollToPos; a finger goes the other way through ScrollFromFinger, which also moves the attached
 * list.
 */
#include "ui/controls/scrollbarv.hpp"

#include <algorithm>

#include "core/format.hpp"
#include "ui/controls/listboxv.hpp"

namespace ui {

Scrollbarv::Scrollbarv(Game& g) : ControlBehaviour(g) {
  properties = {{"Slider", ""}};
}

platform::Result Scrollbarv::EventInit(platform::ControlId) {
  const std::string& name = properties.Text("Slider");
  if (!name.empty() && m_object != nullptr) m_slider = m_object->Find(name);
  return 1;
}

// The farthest the thumb's centre may move either way: a track of 200 with a thumb of 80 gives 60.
double Scrollbarv::HalfTravel() const {
  return (m_object->ClientSize().y - m_slider->ClientSize().y) / 2;
}

void Scrollbarv::PlaceThumb(double offset) {
  m_slider->SetPosition(m_slider->GetPosition().x, offset);
}

void Scrollbarv::SetMaxScroll(double value) {
  // At least 1, because ScrollToPos divides by it.
  m_MaxScroll = std::max(1.0, value);
  if (m_slider == nullptr || m_object == nullptr) return;
  const double c = m_object->ClientSize().y;
  // The visible share of the content: a track of 200 and a limit of 300 give 0.4, a thumb 80 high.
  const double ratio = c / (m_MaxScroll + c);
  m_slider->SetHeight(std::min(c, c * ratio));
  Log("ratio " + core::NumberText(ratio));
  // The new height changes the travel, so the thumb is placed again.
  ScrollToPos(m_ScrollPos);
}

void Scrollbarv::ScrollToPos(double pos) {
  m_ScrollPos = pos;
  if (m_slider == nullptr || m_object == nullptr) return;
  // With a limit of 300 and a half travel of 60, position 0 gives 60, 150 gives 0 and 300 gives
  // -60.
  PlaceThumb(-((pos / m_MaxScroll) * 2 - 1) * HalfTravel());
}

void Scrollbarv::ScrollFromFinger(double y) {
  if (m_slider == nullptr) return;
  const double c = m_object->ClientSize().y;
  const double on_screen = m_object->ScreenSize().y;
  const double h = HalfTravel();
  if (on_screen <= 0) return;
  const double top = m_object->ScreenPosition().y + on_screen / 2;
  const double q = std::clamp((y - top) * c / on_screen + c / 2, -h, h);
  PlaceThumb(q);
  // A thumb that fills the track has no travel; 0 avoids the division.
  const double ratio = h <= 0 ? 0 : std::clamp(1 - (q / h + 1) / 2, 0.0, 1.0);
  m_ScrollPos = ratio * m_MaxScroll;
  if (auto* list = platform::BehaviourAs<Listboxv>(m_attach)) list->SetScrollPos(m_ScrollPos);
}

platform::Result Scrollbarv::EventTouchBegin(int, double, double y) {
  m_downY = y;
  if (m_slider != nullptr) ui().CaptureAllTouches(*m_slider);
  return 1;
}

platform::Result Scrollbarv::EventTouchMove(int, double, double y) {
  m_downY = y;
  ScrollFromFinger(y);
  return 1;
}

platform::Result Scrollbarv::EventTouchEnd(int, double, double y) {
  m_downY = y;
  ScrollFromFinger(y);
  if (m_slider != nullptr) ui().ReleaseAllTouches(*m_slider);
  return 1;
}

}  // namespace ui
