#include "ui/pages/shell_pages.hpp"

#include "platform/behaviour_registry.hpp"

namespace ui {

ShellPages::ShellPages(Game& game) : pop_get(game), topbar(game) {}

void ShellPages::Register(platform::BehaviourRegistry& registry) {
  registry.AddObject("pop_get", pop_get);
  registry.AddObject("topbar", topbar);
}

}  // namespace ui
