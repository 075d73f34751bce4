/*
 * Finds the picture and caption symbols of a reward and writes them with the amount into a cell.
 * The lookup can answer null while ShowRewardCell takes a reference, so a caller tests the result
 * in between.
 */
#include "economy/reward_cells.hpp"

#include <string>

#include "platform/ui_system.hpp"

namespace economy {

void ShowRewardCell(platform::Control& cell, const data::RewardSymbols& symbols, int amount) {
  cell.Show(true);
  cell.SetSymbol(symbols.image);
  // A cell may lack either child; that part is then skipped.
  if (platform::Control* count = cell.Child(0)) count->SetText(std::to_string(amount));
  if (platform::Control* caption = cell.Child(1)) caption->SetSymbol(symbols.name);
}

namespace {

template <std::size_t N>
const data::RewardSymbols* Entry(const std::array<data::RewardSymbols, N>& list, int id) {
  // Ids start at 1, so id 1 reads list[0], id N reads the last entry, and 0 or N + 1 gives null.
  if (id < 1 || id > static_cast<int>(N)) return nullptr;
  return &list[static_cast<std::size_t>(id - 1)];
}

}  // namespace

const data::RewardSymbols* RewardSymbolsOf(const data::GiftSymbolTable& table,
                                           data::RewardKind kind, int id) {
  switch (kind) {
    case data::RewardKind::kGold:
      return &table.gold;
    case data::RewardKind::kCrystal:
      return &table.crystal;
    case data::RewardKind::kLife:
      return &table.life;
    case data::RewardKind::kCar:
      return Entry(table.car, id);
    case data::RewardKind::kRole:
      return Entry(table.role, id);
    case data::RewardKind::kItem:
      return Entry(table.item, id);
  }
  return nullptr;
}

}  // namespace economy
