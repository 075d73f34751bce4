#pragma once
// Task: today's three tasks drawn from ten, with progress.

#include <array>

#include "state/saved_state.hpp"

class Game;

namespace state {

struct TaskEntry {
  int stage = 0;
};

class DailyTasks final : public SavedState {
 public:
  static constexpr int kTasks = 10;
  static constexpr int kSlots = 3;

  explicit DailyTasks(Game& game) : game_(game) {}

  void Save(platform::SaveTable& table) const override;
  void Load(const platform::SaveTable& table) override;

  void Init();
  // Draws today's three tasks.
  void Update();
  // Draws tasks for the slots a damaged save left empty.
  void FillEmptySlots();

  TaskEntry& Entry(int id) { return entries[static_cast<std::size_t>(id - 1)]; }

  std::array<int, kSlots> m_taskids{};
  std::array<TaskEntry, kTasks> entries{};

 private:
  int Draw();
  void DrawSlot(std::size_t slot);
  void Sort();
  Game& game_;
};

}  // namespace state
