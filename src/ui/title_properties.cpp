/*
 * Hides both slots, then walks the bonuses in a fixed order and gives each non-zero one the next
 * slot, so nothing from a title shown earlier stays visible.
 */
#include "ui/title_properties.hpp"

#include <string>
#include <utility>

namespace ui {

namespace {

// std::to_string writes the minus itself, so only the plus is added here.
std::string Percent(int percent) {
  return (percent >= 0 ? "+" : "") + std::to_string(percent) + "%";
}

}  // namespace

void ShowTitleProperties(const data::TitleTable& titles, const data::TitleBonus& bonus,
                         std::array<platform::Control*, 2> slots) {
  const auto& names = titles.property_symbol;
  const std::pair<int, const std::string*> order[] = {{bonus.hp, &names.hp},
                                                      {bonus.speed, &names.speed},
                                                      {bonus.control, &names.control},
                                                      {bonus.acc, &names.acc},
                                                      {bonus.gold, &names.gold}};
  for (platform::Control* slot : slots)
    if (slot != nullptr) slot->Show(false);
  std::size_t used = 0;
  for (const auto& [percent, symbol] : order) {
    // With hp 5, speed 0, control -15 and gold 10, hp and control take the slots; gold finds used
    // at 2 and is skipped.
    if (percent == 0 || used == slots.size()) continue;
    // A null slot still uses up its turn: its bonus is dropped, not moved to the other slot.
    platform::Control* slot = slots[used++];
    if (slot == nullptr) continue;
    slot->Show(true);
    slot->SetSymbol(*symbol);
    if (platform::Control* text = slot->Child(0)) text->SetText(Percent(percent));
  }
}

}  // namespace ui
