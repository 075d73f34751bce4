/*
 * Takes the top's damage from its item row, or 0 without one.
 */
#include "race/track/tuoluo.hpp"

#include "game.hpp"

namespace race {

double Tuoluo::Damage() {
  const data::ItemRow* row = game_.tables.exl_item_info.Find("tuoluo");
  return row != nullptr ? row->atk : 0;
}

}  // namespace race
