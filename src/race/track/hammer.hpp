#pragma once
// hammer: a swinging hammer that hits the cars it touches.

#include "race/entity_behaviour.hpp"

namespace race {

class Hammer final : public EntityBehaviour {
 public:
  using EntityBehaviour::EntityBehaviour;
  const platform::EntityDeclaration& Declaration() const override;
  void Init(platform::EntityHandle self) override;
  void Enter(platform::EntityHandle other) override;
};

}  // namespace race
