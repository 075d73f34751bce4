/*
 * Alternates between a box that can be taken and a hidden one that waits. Enter hides it and hands
 * out the item, and Update counts time only while it is hidden.
 */
#include "race/track/item_box.hpp"

#include "game.hpp"
#include "race/racer.hpp"

namespace race {

const platform::EntityDeclaration& ItemBox::Declaration() const {
  static const platform::EntityDeclaration d{
      "Trigger",    std::nullopt, {},
      std::nullopt, std::nullopt, platform::kInit | platform::kEnter | platform::kUpdate};
  return d;
}

void ItemBox::Init(platform::EntityHandle self) {
  EntityBehaviour::Init(self);
  m_bVisible = true;
  m_timer = 0;
}

void ItemBox::Enter(platform::EntityHandle other) {
  Racer* racer = RacerOf(game_, other);
  // An entity that is no racer leaves the box in place for the next car.
  if (!m_bVisible || racer == nullptr) return;
  m_bVisible = false;
  m_entitySys->SetVisible(m_object, false);
  // Missile to spinning top; never the transform.
  const int item_id = game_.RandomInt(1, 5);
  if (IsPlayerCar(game_, other))
    racer->RandonItem(item_id);
  else
    racer->AddItem(item_id, 1);
  m_entitySys->Collide(m_object, other);
}

void ItemBox::Update(double dt) {
  if (m_bVisible) return;
  m_timer += dt;
  if (m_timer < kRespawnSeconds) return;
  m_bVisible = true;
  m_entitySys->SetVisible(m_object, true);
  // Without this the next taking would start at 3 or more and the box would return on the first
  // update.
  m_timer = 0;
}

}  // namespace race
