/*
 * Passes every touch straight to the engine's Collide, whoever the other entity is. Init first
 * lets the base class store the hammer's place, then sets its anim_id parameter to 0.
 */
#include "race/track/hammer.hpp"

namespace race {

const platform::EntityDeclaration& Hammer::Declaration() const {
  static const platform::EntityDeclaration d{"Trigger",    std::vector<platform::PropertyDecl>{},
                                             {},           std::nullopt,
                                             std::nullopt, platform::kInit | platform::kEnter};
  return d;
}

void Hammer::Init(platform::EntityHandle self) {
  TriggerArea::Init(self);
  m_entitySys->SetParameter(self, "anim_id", 0);
}

void Hammer::Enter(platform::EntityHandle other) {
  m_entitySys->Collide(m_object, other);
}

}  // namespace race
