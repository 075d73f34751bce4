/*
 * Loads the achievement reward rows from their JSON object and finds them by achievement id. Load
 * fixes the count first, then refuses stray keys, and only then reads the rows.
 */
#include "data/achievement_data.hpp"

#include "data/key_set.hpp"

namespace data {

AchievementTable AchievementTable::Load(const JsonReader& root) {
  RequireKeySet(root, {"exl_achive_data"});
  const JsonReader r = root.At("exl_achive_data");
  AchievementTable table;
  // The recount gives each of the nineteen its own progress.
  table.achive_size = RequireCount(r.At("achive_size"), 19);
  for (const auto& key : r.Keys()) {
    if (key == "achive_size") continue;
    bool row = false;
    // Names are compared whole, so achive_20 and achive_01 both count as unknown.
    for (int n = 1; n <= table.achive_size; ++n)
      row = row || key == "achive_" + std::to_string(n);
    if (!row)
      r.At(key).Fail("unknown key (rows are achive_1 to achive_" +
                     std::to_string(table.achive_size) + ")");
  }
  table.rows = LoadRewardRows(r, "achive", table.achive_size);
  return table;
}

const RewardRow* AchievementTable::Row(int id) const {
  // Ids start at 1, so id 1 is rows[0]; a table with no rows gives null for every id.
  if (id < 1 || id > static_cast<int>(rows.size())) return nullptr;
  return &rows[static_cast<std::size_t>(id - 1)];
}

}  // namespace data
