#pragma once
// The prize wheel: spins a one-turn animation with a speed ramp and stops it at a
// given point of the turn.

#include "ui/control_behaviour.hpp"

namespace ui {

class Dial : public ControlBehaviour {
 public:
  explicit Dial(Game& game);

  platform::Result EventActive(const platform::Caller& caller) override;
  void Update(double dt) override;

  // Starts a spin that ends at the relative animation time `end` (0..1).
  void AnimStart(double end);
  bool GetAnimStart() const { return m_animstart; }

  bool m_animstart = false;
  double progress = 0;  // turns
  double target = 0;    // turns
  double speed = 0;     // turns per second
  double offset = 0;

 private:
  // A property that is not positive takes its default.
  double Value(const char* key, double fallback) const;
};

}  // namespace ui
