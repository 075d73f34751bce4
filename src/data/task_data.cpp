/*
 * Loads the daily task pool and serves its rows by id. TaskTable::Load settles the counts and
 * rejects stray keys, then LoadRewardRows reads the numbered rows.
 */
#include "data/task_data.hpp"

#include "data/key_set.hpp"

namespace data {

// With the prefix "task" it reads task_1, task_2 and so on up to count, each with task_name and
// task_info. It looks at no other member of the table, so the caller must check for unknown ones.
std::vector<RewardRow> LoadRewardRows(const JsonReader& table, std::string_view prefix, int count) {
  const std::string p(prefix);
  const std::string name_key = p + "_name";
  const std::string info_key = p + "_info";
  std::vector<RewardRow> rows;
  for (int n = 1; n <= count; ++n) {
    const JsonReader r = table.At(p + "_" + std::to_string(n));
    RequireKeySet(r, {name_key, info_key, "count", "reward"});
    RewardRow row;
    row.name = r.Text(name_key);
    row.info = r.Text(info_key);
    // The description is named after the title: "_info" in place of "_name".
    const std::string::size_type at = row.name.rfind("_name");
    // "_name" is five characters long: in "a_name" it starts at 1, and 1 + 5 is the full length,
    // 6. The info must then be "a_info".
    if (at == std::string::npos || at + 5 != row.name.size())
      r.At(name_key).Fail("must end in _name");
    if (row.info != row.name.substr(0, at) + "_info")
      r.At(info_key).Fail("must be " + row.name.substr(0, at) + "_info");
    row.count = r.Int("count", 1, 100000000);
    const JsonReader reward = r.At("reward");
    reward.RequireSize(2);
    row.gold = reward.At(0).Int(0, 100000000);
    row.crystal = reward.At(1).Int(0, 100000000);
    // Both may be zero; only paying both is refused.
    if (row.gold != 0 && row.crystal != 0) reward.Fail("must pay gold or crystals, not both");
    rows.push_back(std::move(row));
  }
  return rows;
}

TaskTable TaskTable::Load(const JsonReader& root) {
  RequireKeySet(root, {"exl_task_data"});
  const JsonReader r = root.At("exl_task_data");
  TaskTable table;
  // Three tasks a day, drawn from the pool of ten.
  table.task_num = RequireCount(r.At("task_num"), 10);
  table.task_size = RequireCount(r.At("task_size"), 3);
  for (const auto& key : r.Keys()) {
    if (key == "task_num" || key == "task_size") continue;
    bool row = false;
    // Compares whole names, so "task_01" is not taken for task_1.
    for (int n = 1; n <= table.task_num; ++n)
      row = row || key == "task_" + std::to_string(n);
    if (!row)
      r.At(key).Fail("unknown key (rows are task_1 to task_" + std::to_string(table.task_num) +
                     ")");
  }
  table.rows = LoadRewardRows(r, "task", table.task_num);
  return table;
}

// Ids start at 1, so id 10 reads rows[9]; 0 and 11 give null.
const RewardRow* TaskTable::Row(int id) const {
  if (id < 1 || id > static_cast<int>(rows.size())) return nullptr;
  return &rows[static_cast<std::size_t>(id - 1)];
}

}  // namespace data
