/*
 * Returns early on an empty path, so callers need not check first.
 */
#include "ui/control_sound.hpp"

#include "game.hpp"

namespace ui {

void PlayControlSound(Game& game, std::string_view path) {
  if (path.empty()) return;
  game.musiclist.PlaySound(path, 0);
}

}  // namespace ui
