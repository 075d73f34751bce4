/*
 * Takes a missile's damage from the missile_line row, 0 if there is none, and multiplies it by the
 * shooter's missile_factor when the shooter is a racer.
 */
#include "race/track/missile.hpp"

#include "game.hpp"
#include "race/racer.hpp"

namespace race {

double Missile::Damage() {
  const data::ItemRow* row = game_.tables.exl_item_info.Find("missile_line");
  const double atk = row != nullptr ? row->atk : 0;
  const Racer* shooter = RacerOf(game_, m_entitySys->Shooter(m_object));
  if (shooter == nullptr) return atk;
  return atk * game_.tables.exl_power_info.Effect(shooter->m_extra_equip).missile_factor;
}

}  // namespace race
