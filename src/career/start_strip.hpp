#pragma once
// The short strip a race start plays: "manhua" on a page's "core", ended by its first child.

#include <functional>

#include "platform/ui_system.hpp"

namespace career {

// Shows `core` and plays its strip; when the strip ends, hides `core` and runs `then`.
// Without a strip `then` runs at once. True while the strip plays.
bool PlayStartStrip(platform::Control* core, std::function<void()> then);

}  // namespace career
