#pragma once
// Leaving a race before its end (the pause page's exit and restart, the revive
// page's give-up, the end menu): the shell ends the level, the cars go, the HUD
// closes, the camera lets go. What differs between the callers is said by the options.

#include <string_view>

namespace race {

struct LeaveOptions {
  enum class Next { kNothing, kTopBar, kTitle };
  // The caller's own page, closed with the HUD.
  std::string_view page;
  Next next = Next::kTopBar;
  bool back_sound = false;
  bool menu_music = true;
  // Whether the race stops counting as begun (the give-up leaves it).
  bool clear_begin = true;
};

// RaceManager::Leave does the leaving.

}  // namespace race
