/*
 * Hides all the cells, then packs the items with a non-zero count into them from the front, so
 * counts {0, 2, 0, 5} put id 1 in the first cell and id 3 in the second.
 */
#include "economy/vip_items.hpp"

#include <string>

#include "platform/ui_system.hpp"
#include "ui/item_icons.hpp"

namespace economy {

void ShowVipItems(const std::vector<platform::Control*>& cells, const data::VipLevelRow& level) {
  for (platform::Control* cell : cells)
    if (cell != nullptr) cell->Show(false);
  std::size_t next = 0;
  for (std::size_t id = 0; id < level.item_get.size() && next < cells.size(); ++id) {
    if (level.item_get[id] == 0) continue;
    platform::Control* cell = cells[next++];
    // A missing cell still uses up its place, so its item is not shown.
    if (cell == nullptr) continue;
    cell->Show(true);
    cell->SetSymbol(ui::kItemIcons[id]);
    if (platform::Control* count = cell->Child(0))
      count->SetText("x" + std::to_string(level.item_get[id]));
  }
}

}  // namespace economy
