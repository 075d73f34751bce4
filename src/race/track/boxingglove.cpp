/*
 * Lets the animation open and close the time in which the glove can hit. Its triggers arrive in
 * Trigger as method names and flip m_bActive, and Enter reads that flag before handing a touch to
 * Collide.
 */
#include "race/track/boxingglove.hpp"

#include "race/track/track_declarations.hpp"

namespace race {

const platform::EntityDeclaration& Boxingglove::Declaration() const {
  static const platform::EntityDeclaration d = TouchDeclaration(
      platform::kInit | platform::kEnter,
      std::vector<platform::TriggerDecl>{{"startactive", "AnimStart"}, {"endactive", "AnimEnd"}});
  return d;
}

void Boxingglove::Init(platform::EntityHandle self) {
  EntityBehaviour::Init(self);
  m_bActive = false;
}

void Boxingglove::Trigger(std::string_view method) {
  // Any other name passes both tests and leaves the flag as it was.
  if (method == "AnimStart") AnimStart();
  if (method == "AnimEnd") AnimEnd();
}

void Boxingglove::Enter(platform::EntityHandle other) {
  if (m_bActive) m_entitySys->Collide(m_object, other);
}

int Boxingglove::Event_Enter(platform::EntityHandle, double, double) {
  return AreaEnabled() ? 1 : 0;
}

int Boxingglove::Event_Leave(platform::EntityHandle, double, double) {
  return AreaEnabled() ? 1 : 0;
}

}  // namespace race
