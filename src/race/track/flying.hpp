#pragma once
// flying: a jump; the player's car gets its banner and a count for the fly trophy.

#include "core/vector3.hpp"
#include "race/entity_behaviour.hpp"

namespace race {

class Flying final : public EntityBehaviour {
 public:
  using EntityBehaviour::EntityBehaviour;
  const platform::EntityDeclaration& Declaration() const override;
  void Init(platform::EntityHandle self) override;
  void Update(double /*dt*/) override {}
  int Event_Enter(platform::EntityHandle other, double p1, double p2) override;
  int Event_Leave(platform::EntityHandle other, double p1, double p2) override;

  core::Vector3 m_pos;
  core::Vector3 m_forward;
};

}  // namespace race
