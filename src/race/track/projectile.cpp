/*
 * Ends a projectile on its touch, whatever it hits, and leaves the amount of damage to the derived
 * class, asked through Damage at each SetDamage call.
 */
#include "race/track/projectile.hpp"

#include "race/track/track_declarations.hpp"

namespace race {

const platform::EntityDeclaration& Projectile::Declaration() const {
  static const platform::EntityDeclaration d =
      TouchDeclaration(platform::kInit | platform::kEnter | platform::kSetDamage);
  return d;
}

void Projectile::Enter(platform::EntityHandle other) {
  m_entitySys->Collide(m_object, other);
  // Comes after Collide, which still needs the projectile's object for the hit.
  m_entitySys->RemoveGameUnit(m_object, "GeomEntity");
}

void Projectile::SetDamage() {
  m_entitySys->SetDamage(m_object, Damage());
}

int Projectile::Event_Enter(platform::EntityHandle, double, double) {
  return AreaEnabled() ? 1 : 0;
}

int Projectile::Event_Leave(platform::EntityHandle, double, double) {
  return AreaEnabled() ? 1 : 0;
}

}  // namespace race
