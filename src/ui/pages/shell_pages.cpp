#include "ui/pages/shell_pages.hpp"

#include <memory>

#include "platform/behaviour_registry.hpp"
#include "ui/pages/logo.hpp"

namespace ui {

void ShellPages::Register(platform::BehaviourRegistry& registry) const {
  PageArea::Register(registry);
  // Each logo page has its own instance, with the Properties of its layout.
  registry.AddMaker("logo", [&game = game_] { return std::make_unique<Logo>(game); });
}

}  // namespace ui
