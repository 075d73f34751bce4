#pragma once
// exl_task_data: the pool of daily tasks, of which three are active each day.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/json_reader.hpp"

namespace data {

// A task or achievement row.
struct RewardRow {
  std::string name;  // symbol of the title
  std::string info;  // symbol of the description
  int count = 1;     // progress needed
  int gold = 0;      // the payment: gold when non-zero,
  int crystal = 0;   // else crystals

  struct Payment {
    int gold = 0;
    int crystal = 0;
    bool operator==(const Payment&) const = default;
  };
  Payment Pay() const { return gold != 0 ? Payment{gold, 0} : Payment{0, crystal}; }
};

// Reads "<prefix>_<n>" rows 1..count of a table whose fields are "<prefix>_name", ...
std::vector<RewardRow> LoadRewardRows(const JsonReader& table, std::string_view prefix, int count);

struct TaskTable {
  int task_size = 3;            // tasks active per day
  int task_num = 10;            // rows in the pool
  std::vector<RewardRow> rows;  // task id 1..task_num

  static TaskTable Load(const JsonReader& root);

  const RewardRow* Row(int id) const;
};

}  // namespace data
