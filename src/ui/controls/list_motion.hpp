#pragma once
// What the list control and the vertical list share: the layout of their
// children in a row or a column, following the finger with a rubber band past
// the ends, coasting after a flick and easing to a target.

#include "ui/control_behaviour.hpp"
#include "ui/control_constants.hpp"

namespace ui {

struct ListTuning {
  double speed_cap;        // units per second
  double friction;         // per frame, inside the range
  double stop_speed;       // coasting ends below this speed
  bool needs_fast_finger;  // a slow release inside the range does not coast
};

class ListMotion : public ControlBehaviour {
 public:
  explicit ListMotion(Game& g) : ControlBehaviour(g) {}

  platform::Result EventActive(const platform::Caller& caller) override;
  platform::Result EventTouchBegin(int touch, double x, double y) override;
  platform::Result EventTouchMove(int touch, double x, double y) override;
  platform::Result EventTouchEnd(int touch, double x, double y) override;
  void Update(double dt) override;

  // Lays the visible children out, sets the scroll limit and eases back to the start.
  virtual void CalcLayout();
  // The scroll position on the list's axis.
  double GetScrollPos() const;

  int m_state = TAB_NORMAL;
  int m_slide_state = TAB_STATE_STOP;
  double m_DownX = 0, m_DownY = 0;
  double m_LastX = 0, m_LastY = 0;
  double m_OldScrollX = 0, m_OldScrollY = 0;
  double m_ScrollLimitX = 0, m_ScrollLimitY = 0;
  double m_DesireScrollPos = 0;
  double m_OldScrollPos = 0;
  double m_fVelocity = 0;
  double m_fDeltaTime = 0;
  double m_fMaxTime = 0.4;
  double begin_time = 0;
  bool first_move = false;
  bool m_bFarMove = false;

 protected:
  virtual bool Horizontal() const = 0;
  virtual ListTuning Tuning() const = 0;
  // Every new scroll position, for a scroll bar to follow.
  virtual void OnScrolled(double) {}
  // The release that coasts or stops (the touch end without a tap).
  platform::Result Release(double x, double y);
  void SetAxisScroll(double pos);
  double Limit() const { return Horizontal() ? m_ScrollLimitX : m_ScrollLimitY; }
  // Scroll positions as progress from the start (0) to the limit, on either axis.
  double Sign() const { return Horizontal() ? -1.0 : 1.0; }

  int touch_ = 0;  // the finger whose drag the list follows
};

}  // namespace ui
