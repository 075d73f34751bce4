/*
 * Declares an inventory whose slots hold item numbers that point into the counts, saved and loaded
 * through the SavedState interface.
 */
#pragma once
// Prop: the race items owned and in the three slots, and the pendants.

#include <array>

#include "state/saved_state.hpp"

namespace core {
class Log;
}

namespace state {

class ItemInventory final : public SavedState {
 public:
  static constexpr int kItems = 6;
  static constexpr int kSlots = 3;
  static constexpr int kTransform = 6;

  explicit ItemInventory(core::Log& log) : log_(log) {}

  void Save(platform::SaveTable& table) const override;
  void Load(const platform::SaveTable& table) override;

  void QueueEquips(int item);
  void Unload();
  void AutoEquip();
  bool HaveEmptyEquip() const;

  // Item 1 is m_items[0]. Callers must pass 1 to kItems: the index is unchecked, and 0, the empty
  // slot, would wrap to a huge position. Unload tests for 0 before calling this.
  int& Count(int item) { return m_items[static_cast<std::size_t>(item - 1)]; }
  int Count(int item) const { return m_items[static_cast<std::size_t>(item - 1)]; }
  bool Equipped(int item) const;

  std::array<int, kItems> m_items{};
  std::array<int, kSlots> m_equips{};
  std::array<int, kItems> m_extra_items{};
  int m_extra_equips = 0;

 private:
  void CleanSlots();
  core::Log& log_;
};

}  // namespace state
