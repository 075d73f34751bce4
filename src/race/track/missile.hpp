#pragma once
// missile: a fired missile; the missile pendant of its shooter multiplies its damage.

#include "race/track/projectile.hpp"

namespace race {

class Missile final : public Projectile {
 public:
  using Projectile::Projectile;

 protected:
  double Damage() override;
};

}  // namespace race
