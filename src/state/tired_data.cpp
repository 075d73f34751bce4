#include "state/tired_data.hpp"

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
  if (m_time == 0 && m_tired < game_.MaxEnergy(game_.playerdata.m_vip))
    m_time = game_.clock.Now() + kRegenSeconds;
  game_.bridge.Save();
  return true;
}

}  // namespace state
