/*
 * Moves a scrolling row or column through the states in m_slide_state. A touch sets a desired
 * position, Release turns the finger's travel into a velocity, and Update follows, coasts or
 * eases. Most of the arithmetic is in progress, 0 at the start and growing to Limit(); Sign()
 * converts it to and from the scroll value, which runs negative on a horizontal list. The limits
 * come from CalcLayout, so it has to run again when the children change.
 */
#include "ui/controls/list_motion.hpp"

#include <algorithm>
#include <cmath>

#include "game.hpp"

namespace ui {

namespace {

constexpr double kBandExponent = 0.8;
constexpr double kOutsideSpeedExponent = 0.6;
constexpr double kMaxFrame = 0.033;
constexpr double kFollowRate = 10;
constexpr double kShortestTouch = 0.02;
constexpr double kEaseSpeed = 500;
constexpr double kPi = 3.14159;
constexpr double kFastStep = 5;

// A target past an end shows only e^0.8 of the overshoot e.
double RubberBand(double progress, double limit) {
  // With limit 100, a progress of 132 overshoots by 32, and 32^0.8 = 16 gives 116.
  if (progress > limit) return limit + std::pow(progress - limit, kBandExponent);
  if (progress < 0) return -std::pow(-progress, kBandExponent);
  return progress;
}

}  // namespace

platform::Result ListMotion::EventActive(const platform::Caller&) {
  CalcLayout();
  return 1;
}

void ListMotion::CalcLayout() {
  if (m_object == nullptr) return;
  const bool horizontal = Horizontal();
  const platform::Vec2 client = m_object->ClientSize();
  const platform::Vec2 screen = m_object->ScreenSize();
  const double layout_size = horizontal ? client.x : client.y;
  const double screen_size = horizontal ? screen.x : screen.y;
  // Children are placed in layout units, but the scroll limit is in screen units: k converts the
  // margins. A control of zero size takes 1 to avoid a division by zero.
  const double k = layout_size == 0 ? 1 : screen_size / layout_size;
  const double m = properties.Number("Margin");
  const double y_offset = properties.Number("YOffset");
  double s = 0, limit = 0;
  for (int i = 0; i < m_object->ChildCount(); ++i) {
    platform::Control& child = *m_object->Child(i);
    if (!child.IsVisible()) continue;
    limit += m * k;
    s += m;
    const platform::Vec2 size = child.ClientSize();
    if (horizontal) {
      child.SetPosition(s + size.x / 2 - client.x / 2, y_offset);
      s += size.x + m;
      limit += child.ScreenSize().x + m * k;
    } else {
      // Positions run from centre to centre, with y upwards: a client height of 400, a margin of 6
      // and a first child 100 high give 200 - 56 = 144.
      child.SetPosition(0, client.y / 2 - (s + size.y / 2));
      s += size.y + m;
      limit += child.ScreenSize().y + m * k;
    }
  }
  // Children that fit inside the control leave nothing to scroll, so the limit is 0, not negative.
  limit = std::max(0.0, limit - screen_size);
  m_ScrollLimitX = horizontal ? limit : 0;
  m_ScrollLimitY = horizontal ? 0 : limit;
  m_object->SetScrollLimit(m_ScrollLimitX, m_ScrollLimitY);
  m_object->UpdateTransform();
  m_DesireScrollPos = 0;
}

double ListMotion::GetScrollPos() const {
  if (m_object == nullptr) return 0;
  const platform::Vec2 scroll = m_object->GetScroll();
  return Horizontal() ? scroll.x : scroll.y;
}

void ListMotion::SetAxisScroll(double pos) {
  const platform::Vec2 scroll = m_object->GetScroll();
  if (Horizontal())
    m_object->SetScroll(pos, scroll.y);
  else
    m_object->SetScroll(scroll.x, pos);
  OnScrolled(pos);
}

platform::Result ListMotion::EventTouchBegin(int touch, double x, double y) {
  // The touch stays with the list until its first move, which then captures every touch:
  // a first move that lands on a child must still reach the list.
  ui().CaptureTouch(*m_object, touch);
  touch_ = touch;
  m_state = TAB_MOVING;
  m_DownX = m_LastX = x;
  m_DownY = m_LastY = y;
  const platform::Vec2 scroll = m_object->GetScroll();
  m_OldScrollX = scroll.x;
  m_OldScrollY = scroll.y;
  m_DesireScrollPos = GetScrollPos();
  begin_time = game.bridge.GetGameTime();
  m_slide_state = TAB_STATE_FOLLOW_FINGER;
  first_move = true;
  m_bFarMove = false;
  return 1;
}

platform::Result ListMotion::EventTouchMove(int, double x, double y) {
  // A finger that began elsewhere and slides over the list does not drag it.
  if (m_state != TAB_MOVING) return 1;
  if (first_move) {
    ui().CaptureAllTouches(*m_object);
    first_move = false;
  }
  const bool horizontal = Horizontal();
  const double finger = horizontal ? x : y;
  const double down = horizontal ? m_DownX : m_DownY;
  const double last = horizontal ? m_LastX : m_LastY;
  const double old = horizontal ? m_OldScrollX : m_OldScrollY;
  m_bFarMove = std::fabs(finger - last) > kFastStep;
  m_LastX = x;
  m_LastY = y;
  // Measured from where the touch began, not from the last move, so the rubber band is never
  // applied to its own result. On a horizontal list, an old scroll of -50 and a finger 30 to the
  // left give progress 80.
  const double progress = Sign() * (old + (finger - down));
  m_DesireScrollPos = Sign() * RubberBand(progress, Limit());
  return 1;
}

platform::Result ListMotion::EventTouchEnd(int, double x, double y) {
  if (m_state != TAB_MOVING) return 0;
  return Release(x, y);
}

platform::Result ListMotion::Release(double x, double y) {
  ui().ReleaseTouch(*m_object, touch_);
  ui().ReleaseAllTouches(*m_object);
  m_state = TAB_NORMAL;
  const ListTuning tuning = Tuning();
  const double limit = Limit();
  double target = Sign() * m_DesireScrollPos;
  // Tested before the clamp, which would hide it: a release past an end must enter the coasting
  // state even when the finger was slow.
  const bool overflow = target < 0 || target > limit;
  target = std::clamp(target, 0.0, limit);
  m_DesireScrollPos = Sign() * target;
  // The floor on the duration keeps a touch that begins and ends at the same clock time from
  // dividing by zero.
  const double duration = std::max(kShortestTouch, game.bridge.GetGameTime() - begin_time);
  const double travel = Horizontal() ? x - m_DownX : y - m_DownY;
  m_fVelocity = std::clamp(travel / duration * properties.Number("Speed"), -tuning.speed_cap,
                           tuning.speed_cap);
  m_slide_state = TAB_STATE_AUTO_SLIDE;
  if (tuning.needs_fast_finger && !overflow && !m_bFarMove) {
    m_fVelocity = 0;
    // This value matches neither state that Update tests for, so its last branch eases the list to
    // m_DesireScrollPos.
    m_slide_state = TAB_NORMAL;
  }
  return 1;
}

void ListMotion::Update(double dt) {
  if (m_object == nullptr) return;
  // A long frame counts as 33 ms, which also holds the follow step in the last branch to about a
  // third of the gap, so it cannot overshoot.
  dt = std::min(dt, kMaxFrame);
  const double sign = Sign();
  const double limit = Limit();
  const double p = sign * GetScrollPos();
  double target = sign * m_DesireScrollPos;
  if (m_slide_state == TAB_STATE_AUTO_SLIDE) {
    const ListTuning tuning = Tuning();
    double v = sign * m_fVelocity;
    // Past an end the speed collapses by a power on each update, for example from 1000 to 63 to
    // 12, so the list soon drops below stop_speed.
    if (p > limit)
      v = std::pow(std::fabs(v), kOutsideSpeedExponent);
    else if (p < 0)
      v = -std::pow(std::fabs(v), kOutsideSpeedExponent);
    else
      v *= 1 - tuning.friction;
    const double n = p + v * dt;
    if (std::fabs(v) < tuning.stop_speed) {
      // Coasting is over. Past an end the ease leads back to that end; inside the range the target
      // is the current point, so the ease stands still.
      if (n < 0) {
        target = 0;
      } else if (n > limit) {
        target = limit;
      } else {
        v = 0;
        target = n;
      }
      m_slide_state = TAB_STATE_STOPING;
      m_fDeltaTime = 0;
    }
    m_fVelocity = sign * v;
    m_DesireScrollPos = sign * target;
    m_OldScrollPos = sign * n;
    m_fMaxTime = std::clamp((target - n) / kEaseSpeed, 0.4, 0.8);
    SetAxisScroll(sign * n);
  } else if (m_slide_state == TAB_STATE_STOPING) {
    const double u = std::min(1.0, m_fDeltaTime / m_fMaxTime);
    // The squared sine starts and ends at zero speed and is halfway at half the time. Once the
    // time is up u stays 1, which holds the list at its target.
    const double e = std::pow(std::sin(u * kPi * 0.5), 2);
    SetAxisScroll(m_OldScrollPos + (m_DesireScrollPos - m_OldScrollPos) * e);
    m_fDeltaTime += dt;
  } else {
    const double pos = GetScrollPos();
    SetAxisScroll(pos + (m_DesireScrollPos - pos) * dt * kFollowRate);
  }
}

}  // namespace ui
