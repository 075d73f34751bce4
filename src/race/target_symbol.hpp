#pragma once
// The current level's three star targets, written into any page's three name controls
// and three number controls, with the stars already won when star controls are given.

#include <array>

#include "platform/ui_system.hpp"

class Game;

namespace race {

using TargetControls = std::array<platform::Control*, 3>;

void SetTargetSymbol(Game& game, const TargetControls& names, const TargetControls& numbers,
                     const TargetControls* stars = nullptr);

}  // namespace race
