#pragma once
// gold: a coin; the car that collects it earns one coin, or its pendant's multiple.

#include "race/entity_behaviour.hpp"

namespace race {

class Gold final : public EntityBehaviour {
 public:
  using EntityBehaviour::EntityBehaviour;
  const platform::EntityDeclaration& Declaration() const override;
  void Init(platform::EntityHandle self) override;
  void Enter(platform::EntityHandle other) override;
  void CollisionCallBack(platform::EntityHandle other) override;
  int Event_Enter(platform::EntityHandle other, double p1, double p2) override;
  int Event_Leave(platform::EntityHandle other, double p1, double p2) override;
  int Event_WipeOut(platform::EntityHandle /*other*/, double, double) override { return 1; }

 private:
  bool taken_ = false;
};

}  // namespace race
