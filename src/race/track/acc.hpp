#pragma once
// acc: a boost pad; a car that touches it while no speed change runs is sped up.

#include "race/entity_behaviour.hpp"

namespace race {

class Acc final : public EntityBehaviour {
 public:
  using EntityBehaviour::EntityBehaviour;
  const platform::EntityDeclaration& Declaration() const override;
  void Init(platform::EntityHandle self) override;
  void Enter(platform::EntityHandle other) override;
};

}  // namespace race
