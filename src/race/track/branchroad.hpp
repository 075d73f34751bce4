#pragma once
// branchroad: sends cars, by chance, and other movers, when it acts on the player,
// down another path of the scene.

#include "race/entity_behaviour.hpp"

namespace race {

class Branchroad final : public EntityBehaviour {
 public:
  using EntityBehaviour::EntityBehaviour;
  const platform::EntityDeclaration& Declaration() const override;
  int Event_Enter(platform::EntityHandle other, double p1, double p2) override;
  int Event_Leave(platform::EntityHandle other, double p1, double p2) override;
};

}  // namespace race
