/*
 * Saves, restores and rearranges the item counts and the three equip slots. An empty slot is 0,
 * and filled slots stand in front of empty ones: Load ends by restoring that shape, and Unload
 * keeps it when it drops items whose count is 0. Item numbers run from 1 while array positions run
 * from 0, hence the n - 1 throughout.
 */
#include "state/prop.hpp"

#include <algorithm>

#include "state/save_reader.hpp"

namespace state {

using platform::Key;

void ItemInventory::Save(platform::SaveTable& t) const {
  for (int n = 1; n <= kItems; ++n)
    t.SetNumber(Key("items", n), m_items[n - 1]);
  for (int n = 1; n <= kSlots; ++n)
    t.SetNumber(Key("equips", n), m_equips[n - 1]);
  for (int n = 1; n <= kItems; ++n)
    t.SetNumber(Key("extra_items", n), m_extra_items[n - 1]);
  t.SetNumber("extra_equips1", m_extra_equips);
}

void ItemInventory::Load(const platform::SaveTable& t) {
  const SaveReader in(t, log_);
  for (int n = 1; n <= kItems; ++n)
    in.Read(Key("items", n), m_items[n - 1]);
  for (int n = 1; n <= kSlots; ++n)
    in.ReadIndex(Key("equips", n), m_equips[n - 1], 0, kItems, 0);
  for (int n = 1; n <= kItems; ++n)
    in.Read(Key("extra_items", n), m_extra_items[n - 1]);
  in.ReadIndex("extra_equips1", m_extra_equips, 0, kItems, 0);
  // Runs last because it compares the slots with each other, after ReadIndex has held each to
  // 0..kItems. Saved slots 0, 4, 4 become 4, 0, 0.
  CleanSlots();
}

// Slots hold distinct items with the empty ones last; a damaged save may break that.
void ItemInventory::CleanSlots() {
  std::array<int, kSlots> clean{};
  std::size_t next = 0;
  bool changed = false;
  for (int item : m_equips) {
    if (item == 0) continue;
    if (std::find(clean.begin(), clean.begin() + static_cast<std::ptrdiff_t>(next), item) !=
        clean.begin() + static_cast<std::ptrdiff_t>(next)) {
      changed = true;
      continue;
    }
    clean[next++] = item;
  }
  // A gap alone, as in 0, 2, 5, also differs from the clean copy, which is why there are two
  // messages.
  if (clean != m_equips) {
    if (changed)
      log_.Print("save: duplicate item slots emptied");
    else
      log_.Print("save: item slots compacted");
    m_equips = clean;
  }
}

bool ItemInventory::Equipped(int item) const {
  return std::find(m_equips.begin(), m_equips.end(), item) != m_equips.end();
}

void ItemInventory::QueueEquips(int item) {
  if (Equipped(item)) return;
  // The new item goes first and the third slot's item drops out: queueing 5 onto 1, 2, 3 gives 5,
  // 1, 2.
  m_equips = {item, m_equips[0], m_equips[1]};
}

void ItemInventory::Unload() {
  bool removed = true;
  while (removed) {
    removed = false;
    for (std::size_t i = 0; i < m_equips.size(); ++i) {
      const int item = m_equips[i];
      if (item != 0 && Count(item) == 0) {
        // The used-up item moves to the back and the others keep their order. The scan then
        // restarts, since the items behind it moved down one place and the next would be skipped.
        std::rotate(m_equips.begin() + static_cast<std::ptrdiff_t>(i),
                    m_equips.begin() + static_cast<std::ptrdiff_t>(i) + 1, m_equips.end());
        m_equips.back() = 0;
        removed = true;
        break;
      }
    }
  }
}

void ItemInventory::AutoEquip() {
  for (int& slot : m_equips) {
    if (slot != 0) continue;
    // The exclusive bound keeps item 6 from being chosen automatically. Equipped also sees slots
    // filled earlier in this pass, so no item is placed twice.
    for (int item = 1; item < kTransform; ++item) {
      if (Count(item) != 0 && !Equipped(item)) {
        slot = item;
        break;
      }
    }
  }
}

bool ItemInventory::HaveEmptyEquip() const {
  return Equipped(0);
}

}  // namespace state
