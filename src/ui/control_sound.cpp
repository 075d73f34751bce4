#include "ui/control_sound.hpp"

#include "game.hpp"

namespace ui {

// The sound gate (volumes, audio started) arrives with the music and sound
// tables; until then this goes straight to the shell.
void PlayControlSound(Game& game, std::string_view path) {
  if (path.empty()) return;
  game.bridge.PlaySound(path, false);
}

}  // namespace ui
