#pragma once
// carmodelposition: an editor marker that carries a car model; it only knows where it stands.

#include "core/vector3.hpp"
#include "race/entity_behaviour.hpp"

namespace race {

class Carmodelposition final : public EntityBehaviour {
 public:
  using EntityBehaviour::EntityBehaviour;
  const platform::EntityDeclaration& Declaration() const override;
  void Init(platform::EntityHandle self) override;

  core::Vector3 m_pos;
  core::Vector3 m_forward;
};

}  // namespace race
