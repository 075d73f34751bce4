/*
 * Gives an icon the symbol of the race's coin look, leaving it unchanged when the table has no
 * such entry.
 */
#include "race/coin_icon.hpp"

#include "game.hpp"

namespace race {

void ShowCoinIcon(Game& game, platform::Control* icon) {
  const auto& icons = game.tables.net_slot_gift_info.festival_coin_icon;
  const int look = game.race_manager.m_goldmodelid;
  if (icon != nullptr && look >= 0 && look < static_cast<int>(icons.size()))
    icon->SetSymbol(icons[static_cast<std::size_t>(look)]);
}

}  // namespace race
