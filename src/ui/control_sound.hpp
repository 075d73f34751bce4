#pragma once
// The one way a control plays its `sound` property: once, through the game's
// sound gate, silent when the property is empty.

#include <string_view>

class Game;

namespace ui {

void PlayControlSound(Game& game, std::string_view path);

}  // namespace ui
