#pragma once
// crossroad: a junction where things other than the racing cars, such as projectiles
// following the track, have their path corrected.

#include "core/vector3.hpp"
#include "race/entity_behaviour.hpp"

namespace race {

class Crossroad final : public EntityBehaviour {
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
