#pragma once
// exl_achive_data: the achievements and their rewards.

#include <vector>

#include "data/json_reader.hpp"
#include "data/task_data.hpp"

namespace data {

struct AchievementTable {
  int achive_size = 19;
  std::vector<RewardRow> rows;  // achievement 1..achive_size

  static AchievementTable Load(const JsonReader& root);

  const RewardRow* Row(int id) const;
};

}  // namespace data
