/*
 * Reads the marker's position and forward direction once, in Init, and keeps them in public
 * fields; both hold their defaults until then.
 */
#include "race/track/carmodelposition.hpp"

namespace race {

const platform::EntityDeclaration& Carmodelposition::Declaration() const {
  static const platform::EntityDeclaration d{"Trigger",    std::nullopt, {},
                                             std::nullopt, std::nullopt, platform::kInit};
  return d;
}

void Carmodelposition::Init(platform::EntityHandle self) {
  EntityBehaviour::Init(self);
  m_pos = m_entitySys->Position(self);
  m_forward = m_entitySys->Forward(self);
}

}  // namespace race
