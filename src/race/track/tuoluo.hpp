#pragma once
// tuoluo: a fired spinning top; its damage has no pendant bonus.

#include "race/track/projectile.hpp"

namespace race {

class Tuoluo final : public Projectile {
 public:
  using Projectile::Projectile;

 protected:
  double Damage() override;
};

}  // namespace race
