#pragma once
// One reward in a cell: the kind's icon on the cell, the amount as the text of its
// child 0 and the kind's caption on its child 1.

#include "data/symbol_data.hpp"

namespace platform {
class Control;
}

namespace economy {

void ShowRewardCell(platform::Control& cell, const data::RewardSymbols& symbols, int amount);
// The symbols of a kind: its own for gold, crystals and energy, entry `id` (from 1) of its
// list for cars, racers and items; nothing for an id outside the list.
const data::RewardSymbols* RewardSymbolsOf(const data::GiftSymbolTable& table,
                                           data::RewardKind kind, int id);

}  // namespace economy
