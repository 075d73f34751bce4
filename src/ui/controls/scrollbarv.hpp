#pragma once
// The vertical scroll bar: a thumb sized by the list's limit, placed by its
// position, and dragged to scroll the attached list.

#include "ui/control_behaviour.hpp"

namespace ui {

class Scrollbarv : public ControlBehaviour {
 public:
  explicit Scrollbarv(Game& game);

  platform::Result EventInit(platform::ControlId id) override;
  platform::Result EventActive(const platform::Caller&) override { return 1; }
  platform::Result EventTouchBegin(int touch, double x, double y) override;
  platform::Result EventTouchMove(int touch, double x, double y) override;
  platform::Result EventTouchEnd(int touch, double x, double y) override;

  void SetSlider(platform::Control* thumb) { m_slider = thumb; }
  void Attach(platform::Control* list) { m_attach = list; }
  void SetMaxScroll(double value);
  void ScrollToPos(double pos);

  platform::Control* m_slider = nullptr;
  platform::Control* m_attach = nullptr;
  double m_MaxScroll = 1;
  double m_ScrollPos = 0;
  double m_downY = 0;

 private:
  double HalfTravel() const;
  void PlaceThumb(double offset);
  void ScrollFromFinger(double y);
};

}  // namespace ui
