/*
 * Spins a one-turn animation by setting its time directly: AnimStart picks a distance in turns,
 * and Update advances along it, showing only the fraction of the current turn. The speed climbs
 * until `dec` of the distance is covered, then falls back towards `minspeed`, so the wheel still
 * moves until it arrives.
 */
#include "ui/controls/dial.hpp"

#include <cmath>

#include "game.hpp"

namespace ui {

Dial::Dial(Game& g) : ControlBehaviour(g) {
  properties = {{"anim", ""},       {"maxspeed", 1.0},  {"minspeed", 0.5}, {"acc", 0.05},
                {"mincircle", 3.0}, {"maxcircle", 4.0}, {"dec", 0.8}};
}

double Dial::Value(const char* key, double fallback) const {
  const double v = properties.Number(key);
  return v > 0 && std::isfinite(v) ? v : fallback;
}

platform::Result Dial::EventActive(const platform::Caller&) {
  m_animstart = false;
  if (m_object != nullptr) {
    m_object->PlayAnimation(properties.Text("anim"), false);
    m_object->SetAnimationTime(0);
    m_object->PauseAnimation();
  }
  return 1;
}

void Dial::AnimStart(double end) {
  m_animstart = true;
  progress = 0;
  offset = end;
  speed = Value("minspeed", 0.5);
  const int low = static_cast<int>(Value("mincircle", 3));
  const int high = static_cast<int>(Value("maxcircle", 4));
  // Whole extra turns keep the stopping point at `end`: end 0.25 with 3 turns gives 3.25, and with
  // `dec` 0.8 the braking starts at 2.6.
  target = end + game.RandomInt(low, std::max(low, high));
  if (m_object != nullptr) m_object->SetAnimationTime(0);
}

void Dial::Update(double dt) {
  if (!m_animstart) return;
  if (progress < target) {
    progress += dt * speed;
    const double acc = Value("acc", 0.05);
    if (progress < Value("dec", 0.8) * target) {
      if (speed < Value("maxspeed", 1)) speed += dt * acc;
    } else if (speed > Value("minspeed", 0.5)) {
      speed -= dt * acc;
    }
  }
  if (progress >= target) {
    m_animstart = false;
    // The last step can pass the target, so the exact stop point is shown.
    if (m_object != nullptr) m_object->SetAnimationTime(offset);
    return;
  }
  if (m_object != nullptr) m_object->SetAnimationTime(progress - std::floor(progress));
}

}  // namespace ui
