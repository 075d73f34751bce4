/*
 * Answers two questions about a page from its layout name: which behaviour drives it, and whether
 * that behaviour sits on the page's first child. Both tables are keyed by page name.
 */
#include "ui/page_table.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace ui {

namespace {

// Two pages may share a behaviour, as zvbox and lqlogo do, so the table cannot be read backwards.
constexpr std::array<std::pair<std::string_view, std::string_view>, 23> kRenamed{{
    {"map", "map_page"},
    {"map_lv", "maplv_page"},
    {"map_lv_top", "league"},
    {"daily_battle", "daily_challenge"},
    {"role", "role_shop"},
    {"car_paint", "paint_page"},
    {"lucky_shop", "luckshop"},
    {"lucky_shop_item", "luck_shop_item"},
    {"card", "card_page"},
    {"level_end_menu", "end_menu"},
    {"loading", "loadpage"},
    {"battle_eliminated", "eliminate"},
    {"study_end", "studyend"},
    {"story", "story_page"},
    {"next", "nextpage"},
    {"setting", "select_page"},
    {"help_page", "helppage"},
    {"kf_box", "callcenter"},
    {"promotion_net", "promotionpage"},
    {"pop_pic", "adinter"},
    {"adgame", "admoregame"},
    {"zvbox", "logo"},
    {"lqlogo", "logo"},
}};

// Holds page names, so role belongs here and role_shop does not. Keep the count exact: a spare
// slot would be an empty name that matches an empty page name.
constexpr std::array<std::string_view, 18> kOnFirstChild{
    "main_page",  "shop",          "car_shop",     "item_shop", "role",         "reward",
    "lucky_shop", "daily_battle",  "map",          "map_lv",    "map_lv_top",   "map_lv_info",
    "map_net",    "race_page_net", "festival_net", "car_paint", "pendant_shop", "next"};

}  // namespace

std::string_view PageBehaviourName(std::string_view page_name) {
  for (const auto& [page, behaviour] : kRenamed)
    if (page == page_name) return behaviour;
  // An unlisted page such as shop keeps its name; the view returned is the caller's own text,
  // which must stay alive.
  return page_name;
}

bool BehaviourOnFirstChild(std::string_view page_name) {
  return std::find(kOnFirstChild.begin(), kOnFirstChild.end(), page_name) != kOnFirstChild.end();
}

}  // namespace ui
