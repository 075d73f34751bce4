/*
 * Fills the three target lines of a level: a name symbol, a number and, if asked for, a star. The
 * level row holds a value per target slot, with 0 for an unused slot, and the lines show the first
 * three used ones in slot order. That is the order in which RaceManager::EndStar awards stars.
 * Controls that are null are skipped.
 */
#include "race/target_symbol.hpp"

#include <string>
#include <string_view>

#include "core/format.hpp"
#include "game.hpp"

namespace race {

namespace {

// The name of a target by slot 1..18; slots 8 to 10 name the level's item instead.
constexpr std::array<std::string_view, 18> targetname = {"lvinfo_target_rank",
                                                         "lvinfo_target_rank",
                                                         "lvinfo_target_rank",
                                                         "lvinfo_target_lap_time",
                                                         "lvinfo_target_hurt",
                                                         "lvinfo_target_time",
                                                         "lvinfo_target_transform",
                                                         "",
                                                         "",
                                                         "",
                                                         "lv_info_star_nos_n",
                                                         "lv_info_star_kill",
                                                         "lv_info_star_overtake",
                                                         "lv_info_star_acc",
                                                         "lv_info_star_fly",
                                                         "lv_info_star_hit",
                                                         "lv_info_star_drift",
                                                         "lv_info_star_gold"};
// By item id 1..6.
constexpr std::array<std::string_view, 6> targetitem = {
    "lv_info_star_item_id_1", "lv_info_star_item_id_2", "lv_info_star_item_id_3",
    "lv_info_star_item_id_4", "lv_info_star_item_id_5", "lv_info_star_item_id_6"};
// Used for slot 10 alone, while slots 8 and 9 share the table above.
constexpr std::array<std::string_view, 6> targetitem_n_3 = {
    "lv_info_star_item_n_1", "lv_info_star_item_n_2", "lv_info_star_item_n_3",
    "lv_info_star_item_n_4", "lv_info_star_item_n_5", "lv_info_star_item_n_6"};

// EndStar tests only whether the player was hurt for this slot, so its value just marks it as used
// and is not shown.
constexpr int kNoDamageSlot = 5;

std::string_view ItemName(const std::array<std::string_view, 6>& names, int item_id) {
  // An item id outside 1 to 6 gives an empty name instead of reading past the table.
  return item_id >= 1 && item_id <= 6 ? names[static_cast<std::size_t>(item_id - 1)] : "";
}

// Expects a slot from 1 up to the size of targetname; the caller filters out the position past the
// last slot.
std::string_view SlotName(const data::LevelRow& row, int slot) {
  if (slot == 8) return ItemName(targetitem, row.star_item_id_1);
  if (slot == 9) return ItemName(targetitem, row.star_item_id_2);
  if (slot == 10) return ItemName(targetitem_n_3, row.star_item_n_id);
  return targetname[static_cast<std::size_t>(slot - 1)];
}

bool InSeconds(int slot) {
  return slot == 4 || slot == 6 || slot == 11 || slot == 17;
}

}  // namespace

// Does nothing while no level is set or the level has no row, so the controls then keep their old
// content.
void SetTargetSymbol(Game& game, const TargetControls& names, const TargetControls& numbers,
                     const TargetControls* stars) {
  const RaceManager& rm = game.race_manager;
  if (rm.m_main_level == 0 || rm.m_secondary_level == 0) return;
  const data::LevelRow* row = rm.CurrentRow();
  if (row == nullptr) return;
  // Stays 0 for main levels from 100 up and for levels without a record, which shows every star as
  // not won.
  int best = 0;
  if (rm.m_main_level < 100)
    if (const state::LevelRecord* record =
            game.GameLevel.Find(rm.m_main_level, rm.m_secondary_level))
      best = record->star;
  // A row with fewer than three targets leaves the rest empty, not showing what an
  // earlier level wrote there.
  int slot = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    // Steps past the slot shown on the line before, then over unused ones. Targets in slots 1, 4
    // and 6 give exactly those three. Once the slots run out, the position stays one past the
    // last, and the remaining lines are blanked.
    if (slot <= data::kTargetSlotCount) ++slot;
    while (slot <= data::kTargetSlotCount && row->Target(slot) == 0)
      ++slot;
    const bool used = slot <= data::kTargetSlotCount;
    if (names[i] != nullptr) names[i]->SetSymbol(used ? SlotName(*row, slot) : "");
    if (numbers[i] != nullptr) {
      std::string number;
      if (used && slot != kNoDamageSlot) number = core::NumberText(row->Target(slot));
      // The unit follows the number, so a lap target of 45 reads 45s.
      if (used && InSeconds(slot)) number += "s";
      numbers[i]->SetText(number);
    }
    if (stars != nullptr && (*stars)[i] != nullptr)
      (*stars)[i]->SetSymbol(static_cast<int>(i) + 1 <= best ? "win_star_a" : "win_star_n");
  }
}

}  // namespace race
