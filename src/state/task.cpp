/*
 * Saves, loads and randomly draws the three task numbers, with a stage kept for each of the ten
 * tasks. Load sets a rejected slot to 0, which marks it for FillEmptySlots, while Update redraws
 * all three. Both draw through DrawSlot and then Sort.
 */
#include "state/task.hpp"

#include <algorithm>
#include <cmath>

#include "game.hpp"
#include "state/save_reader.hpp"

namespace state {

using platform::Key;

void DailyTasks::Save(platform::SaveTable& t) const {
  for (int n = 1; n <= kSlots; ++n) {
    const int id = m_taskids[n - 1];
    t.SetNumber(Key("id_", n), id);
    // An empty slot has no entry, since id - 1 would fall before the array, so only its 0 is
    // written.
    if (id != 0) t.SetNumber(Key("task_", n), entries[static_cast<std::size_t>(id - 1)].stage);
  }
}

void DailyTasks::Load(const platform::SaveTable& t) {
  for (int n = 1; n <= kSlots; ++n) {
    const auto id = t.GetNumber(Key("id_", n));
    if (!id || *id == 0) continue;
    const auto progress = t.GetNumber(Key("task_", n));
    // The range is checked before the casts below, because converting a double that does not fit
    // an int is undefined.
    if (*id != std::floor(*id) || *id < 1 || *id > kTasks || !progress ||
        !SaveReader::Fits<int>(*progress)) {
      game_.log.Print("save: task slot " + std::to_string(n) + " skipped");
      m_taskids[static_cast<std::size_t>(n - 1)] = 0;
      continue;
    }
    const int task = static_cast<int>(*id);
    // Only earlier slots are compared, so the first of two equal numbers wins: 4, 4, 7 loads as 4,
    // 0, 7.
    if (std::find(m_taskids.begin(), m_taskids.begin() + (n - 1), task) !=
        m_taskids.begin() + (n - 1)) {
      game_.log.Print("save: task slot " + std::to_string(n) + " skipped");
      m_taskids[static_cast<std::size_t>(n - 1)] = 0;
      continue;
    }
    m_taskids[static_cast<std::size_t>(n - 1)] = task;
    Entry(task).stage = static_cast<int>(*progress);
  }
}

void DailyTasks::Init() {
  m_taskids = {};
  entries = {};
}

int DailyTasks::Draw() {
  const auto n = static_cast<int>(game_.rng.Next() % 180001ULL) + 20000;
  return n % kTasks + 1;
}

void DailyTasks::DrawSlot(std::size_t slot) {
  int id = Draw();
  // The slot still holds its old number here, so a redraw cannot return it. At most three of the
  // ten numbers are taken, so a free one exists.
  while (std::find(m_taskids.begin(), m_taskids.end(), id) != m_taskids.end())
    id = Draw();
  m_taskids[slot] = id;
}

void DailyTasks::Sort() {
  // Zero compares as 11, which puts empty slots last: 0, 7, 3 becomes 3, 7, 0.
  std::sort(m_taskids.begin(), m_taskids.end(),
            [](int a, int b) { return (a == 0 ? kTasks + 1 : a) < (b == 0 ? kTasks + 1 : b); });
  for (int id : m_taskids)
    game_.log.Print("task " + std::to_string(id));
}

void DailyTasks::Update() {
  for (std::size_t slot = 0; slot < m_taskids.size(); ++slot)
    DrawSlot(slot);
  Sort();
}

void DailyTasks::FillEmptySlots() {
  bool drew = false;
  for (std::size_t slot = 0; slot < m_taskids.size(); ++slot) {
    if (m_taskids[slot] != 0) continue;
    DrawSlot(slot);
    drew = true;
  }
  if (drew) Sort();
}

}  // namespace state
