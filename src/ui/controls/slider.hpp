#pragma once
// The value slider, drawn by a paused animation whose relative time is its ratio.

#include "ui/control_behaviour.hpp"

namespace ui {

class Slider : public ControlBehaviour {
 public:
  explicit Slider(Game& game);

  platform::Result EventInit(platform::ControlId id) override;
  platform::Result EventTouchBegin(int touch, double x, double y) override;
  platform::Result EventTouchMove(int touch, double x, double y) override;
  platform::Result EventTouchEnd(int touch, double x, double y) override;

  // Clamped to 0..1; sends nothing.
  void SetRatio(double ratio);
  double GetRatio() const { return m_ratio; }
  void SetID(int id) { m_ID = id; }
  int GetID() const { return m_ID; }
  void SetRange(double range) { m_range = range; }
  void EnableSlider(bool enable);

  double m_ratio = 0.8;
  double m_range = 1000;
  int m_ID = -1;
  bool m_bTouchBegin = false;

 private:
  double RatioAt(double x, double y) const;
  void Change(double x, double y);
  int touch_ = 0;  // the finger that holds it; a second finger is ignored
};

}  // namespace ui
