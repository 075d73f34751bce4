#pragma once
// What the game logic is given of its engine and shell.

#include "platform/bridge.hpp"
#include "platform/clock.hpp"
#include "platform/entity_system.hpp"
#include "platform/ui_system.hpp"

namespace platform {

struct Ports {
  Bridge& bridge;
  Clock& clock;
  UiSystem& ui;
  EntitySystem& entities;
};

}  // namespace platform
