#pragma once
// The item list's icons: the race items by id, gold and crystals. The prize cards, the
// lucky shop, the VIP tab, the rewards and the level information all show them.

#include <array>
#include <string_view>

namespace ui {

inline constexpr std::array<std::string_view, 6> kItemIcons = {
    "st_item_list_pic1", "st_item_list_pic4", "st_item_list_pic9",
    "st_item_list_pic3", "st_item_list_pic5", "st_item_list_pic8"};
inline constexpr std::string_view kGoldIcon = "st_item_list_pic7";
inline constexpr std::string_view kCrystalIcon = "st_item_list_pic6";

// The icon of item id 1..6.
constexpr std::string_view ItemIcon(int id) {
  return kItemIcons[static_cast<std::size_t>(id - 1)];
}

}  // namespace ui
