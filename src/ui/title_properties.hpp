#pragma once
// The property slots that show a racer title's bonuses, on the title page and the hub.

#include <array>

#include "data/title_data.hpp"
#include "platform/ui_system.hpp"

namespace ui {

// Fills up to two slots (an image with a text child) with a title's non-zero bonuses in the
// order hp, speed, control, acc, gold: the property's symbol and its signed whole percent
// (+5%, -15%); the slots left over are hidden.
void ShowTitleProperties(const data::TitleTable& titles, const data::TitleBonus& bonus,
                         std::array<platform::Control*, 2> slots);

}  // namespace ui
