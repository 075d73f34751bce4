#pragma once
// What the fired projectiles share: a touch hands the hit to the engine and the
// projectile goes; the engine asks for its damage before applying the hit.

#include "race/entity_behaviour.hpp"

namespace race {

class Projectile : public EntityBehaviour {
 public:
  using EntityBehaviour::EntityBehaviour;
  const platform::EntityDeclaration& Declaration() const override;
  void Enter(platform::EntityHandle other) override;
  void SetDamage() override;
  int Event_Enter(platform::EntityHandle other, double p1, double p2) override;
  int Event_Leave(platform::EntityHandle other, double p1, double p2) override;
  int Event_WipeOut(platform::EntityHandle /*other*/, double, double) override { return 1; }

 protected:
  virtual double Damage() = 0;
};

}  // namespace race
