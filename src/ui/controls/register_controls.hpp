#pragma once
// Puts every control behaviour into the Game's registry under its layout name.

#include "platform/behaviour_registry.hpp"

class Game;

namespace ui {

void RegisterControlBehaviours(platform::BehaviourRegistry& registry, Game& game);

}  // namespace ui
