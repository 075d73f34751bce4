#pragma once
// The vertical list: an inertial column with tap selection and an optional scroll bar.

#include "ui/controls/list_motion.hpp"

namespace ui {

class Listboxv : public ListMotion {
 public:
  explicit Listboxv(Game& game);

  platform::Result EventTouchBegin(int touch, double x, double y) override;
  platform::Result EventTouchMove(int touch, double x, double y) override;
  platform::Result EventTouchEnd(int touch, double x, double y) override;

  void CalcLayout() override;
  void SetScrollBar(platform::Control* bar) { m_scroll = bar; }
  // Jumps there at once, without clamping (the scroll bar drives the list with it).
  void SetScrollPos(double pos);
  // Eases to pos (clamped to the range) in the given time; 0 jumps and stops.
  void ScrollToPos(double pos, double seconds);
  // The list checks one child at a time, as a radio group.
  void SetIsRadio(bool radio);
  int Event_Radio_Check(const platform::ControlEvent& e);

  platform::Control* m_scroll = nullptr;
  bool m_bTouchBegin = false;
  bool moved = false;

 protected:
  bool Horizontal() const override { return false; }
  ListTuning Tuning() const override { return {2000, 0.045, 10, false}; }
  void OnScrolled(double pos) override;

 private:
  bool radio_ = false;
};

}  // namespace ui
