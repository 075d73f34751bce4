/*
 * Saves and loads the upgrade levels of each car, one number per car and kind.
 */
#include "state/player_car_data.hpp"

#include <string>

#include "state/save_reader.hpp"

namespace state {

namespace {

// Car 3 with kind 2 gives "car3level2".
std::string LevelKey(int car, int kind) {
  return "car" + std::to_string(car) + "level" + std::to_string(kind);
}

}  // namespace

void CarLevels::Save(platform::SaveTable& t) const {
  for (int c = 1; c <= data::kCarCount; ++c)
    for (int k = 1; k <= kKinds; ++k)
      t.SetNumber(LevelKey(c, k), Car(c)[k - 1]);
}

void CarLevels::Load(const platform::SaveTable& t) {
  const SaveReader in(t, log_);
  // A stored level outside 1..10, such as 0 or 11, becomes 1.
  for (int c = 1; c <= data::kCarCount; ++c)
    for (int k = 1; k <= kKinds; ++k)
      in.ReadIndex(LevelKey(c, k), Car(c)[k - 1], 1, kMaxLevel, 1);
}

}  // namespace state
