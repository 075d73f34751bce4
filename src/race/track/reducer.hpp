#pragma once
// reducer: slow ground; a car on it is slowed, cannot drift and shows the ground's
// wheel effect.

#include "race/entity_behaviour.hpp"

namespace race {

class Reducer final : public EntityBehaviour {
 public:
  using EntityBehaviour::EntityBehaviour;
  const platform::EntityDeclaration& Declaration() const override;
  int Event_Enter(platform::EntityHandle other, double p1, double p2) override;
  int Event_Leave(platform::EntityHandle other, double p1, double p2) override;
};

}  // namespace race
