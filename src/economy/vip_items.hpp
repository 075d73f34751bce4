#pragma once
// The items a VIP level grants, shown in up to four cells: the item's icon on the
// cell and "x" with the count on its child 0, in item id order; spare cells hidden.

#include <array>
#include <vector>

#include "data/vip_data.hpp"

namespace platform {
class Control;
}

namespace economy {

inline constexpr int kVipItemCells = 4;

void ShowVipItems(const std::vector<platform::Control*>& cells, const data::VipLevelRow& level);

}  // namespace economy
