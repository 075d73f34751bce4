#include "state/tired_data.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/saturating.hpp"
#include "game.hpp"
#include "state/save_reader.hpp"

namespace state {

void Energy::Save(platform::SaveTable& t) const {
  t.SetNumber("time", m_time);
  t.SetNumber("tired", m_tired);
  t.SetNumber("levelcd", m_levelcd);
  t.SetNumber("infinite", m_infinite);
}

void Energy::Load(const platform::SaveTable& t) {
  const SaveReader in(t, game_.log);
  in.Read("time", m_time);
  // Older saves hold the clock's fraction, and a time at or below 0 is no timer: either
  // would keep the timer from ever starting or its point from arriving on the second.
  m_time = m_time > 0 ? std::floor(m_time) : 0;
  in.Read("tired", m_tired);
  in.Read("levelcd", m_levelcd);
  in.Read("infinite", m_infinite);
}

void Energy::Init() {
  m_tired = game_.MaxEnergy(0);
  game_.log.Print("tired " + std::to_string(m_tired));
}

bool Energy::Consume(int n) {
  if (m_tired < n) return false;
  // Unlimited energy is never spent, so there is nothing to save either.
  if (m_infinite != 0) return true;
  m_tired -= n;
  if (m_time <= 0 && m_tired < game_.MaxEnergy(game_.playerdata.m_vip))
    m_time = std::floor(game_.clock.Now()) + kRegenSeconds;
  game_.bridge.Save();
  return true;
}

bool Energy::CatchUp(double now, int cap) {
  if (!Pending() || m_time > now) return false;
  // 0 <= now - m_time <= now: the walk's count of due points, without walking.
  const auto elapsed = static_cast<std::int64_t>(now - m_time);
  const std::int64_t due = 1 + elapsed / static_cast<std::int64_t>(kRegenSeconds);
  if (m_tired >= cap) {
    core::AddSaturating(m_tired, 1);
    m_time = 0;
  } else if (due >= static_cast<std::int64_t>(cap) - m_tired) {
    m_tired = cap;
    m_time = 0;
  } else {
    m_tired += static_cast<int>(due);
    m_time += static_cast<double>(due) * kRegenSeconds;
  }
  return true;
}

bool Energy::Tick(double now, int cap) {
  if (!Pending() || m_time - now > 0) return false;
  core::AddSaturating(m_tired, 1);
  if (m_tired < cap)
    m_time += kRegenSeconds;
  else
    m_time = 0;
  return true;
}

long long Energy::SecondsLeft(double now) const {
  // A due time saved far in the future still shows, as a long countdown.
  constexpr double kLongest = 1e12;
  return static_cast<long long>(std::clamp(m_time - now, 0.0, kLongest));
}

}  // namespace state
