/*
 * Tracks progress and claim stage for the nineteen achievements. SetData recomputes each entry's
 * num from the level records, the owned cars and roles and the item-use counters, and GetPercent
 * compares those nums with the thresholds in the tables, so SetData has to run first for an
 * up-to-date percentage. The stages and the item counters are saved; the other numbers are derived
 * again.
 */
#include "state/achievement.hpp"

#include <algorithm>

#include "game.hpp"
#include "state/save_reader.hpp"

namespace state {

using platform::Key;

void Achievements::Save(platform::SaveTable& t) const {
  for (int n = 1; n <= kCount; ++n)
    t.SetNumber(Key("st", n), entries[n - 1].stage);
  for (int n = 1; n <= 6; ++n)
    t.SetNumber(Key("item", n), data.item[n - 1]);
}

void Achievements::Load(const platform::SaveTable& t) {
  const SaveReader in(t, game_.log);
  for (int n = 1; n <= kCount; ++n)
    in.Read(Key("st", n), entries[n - 1].stage);
  for (int n = 1; n <= 6; ++n)
    in.Read(Key("item", n), data.item[n - 1]);
}

void Achievements::Init() {
  // Clears progress and stages together, but leaves the item-use counters in data as they are.
  entries = {};
}

void Achievements::SetData() {
  LevelProgress::Counters counters{};
  data.star = game_.GameLevel.GetStars(&counters);
  data.mode_1 = counters[0];
  data.mode_3 = counters[1];
  data.mode_4 = counters[2];
  data.cups = counters[3];
  const auto owned = [](const std::vector<int>& list) {
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](int v) { return v != 0; }));
  };
  data.car = owned(game_.playerdata.m_cars);
  data.role = owned(game_.playerdata.m_roles);
  // Index n - 1 feeds achievement n. Several share one counter and differ by their threshold: 1 to
  // 3 read mode_1, while 17 to 19 read the use counts of items 1, 6 and 4.
  const int by_entry[kCount] = {data.mode_1, data.mode_1,  data.mode_1,  data.mode_4, data.mode_4,
                                data.mode_3, data.star,    data.star,    data.star,   data.cups,
                                data.cups,   data.cups,    data.car,     data.car,    data.role,
                                data.role,   data.item[0], data.item[5], data.item[3]};
  for (int n = 0; n < kCount; ++n)
    entries[n].num = by_entry[n];
}

int Achievements::GetPercent() const {
  int reached = 0;
  for (int n = 1; n <= kCount; ++n)
    if (entries[n - 1].num >= game_.tables.AchievementCount(n)) ++reached;
  // Rounds down: 5 of 19 gives 500 / 19 = 26.
  return 100 * reached / kCount;
}

void Achievements::CountItemUse(int item) {
  if (item >= 1 && item <= 6) ++data.item[static_cast<std::size_t>(item - 1)];
}

}  // namespace state
