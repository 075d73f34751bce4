/*
 * Builds the shell's pages as members that all receive the same game, then registers them by name.
 * One instance serves each of these names, so its fields last from one showing to the next, while
 * the logo name gets a maker that builds a new page when called.
 */
#include "ui/pages/shell_pages.hpp"

#include <memory>

#include "platform/behaviour_registry.hpp"
#include "ui/pages/logo.hpp"

namespace ui {

// Members are initialised in the header's declaration order, pop_get first and game_ last,
// whatever order is written here, so keep the two lists alike.
ShellPages::ShellPages(Game& game)
    : pop_get(game),
      topbar(game),
      nextpage(game),
      select_page(game),
      mainbox(game),
      main_page(game),
      about(game),
      agreement(game),
      callcenter(game),
      helppage(game),
      promotionpage(game),
      rate_pop(game),
      playerinfo(game),
      adbanner(game),
      adinter(game),
      admoregame(game),
      game_(game) {}

void ShellPages::Register(platform::BehaviourRegistry& registry) {
  // The string is the key, so renaming a member leaves the binding unchanged.
  registry.AddObject("pop_get", pop_get);
  registry.AddObject("topbar", topbar);
  registry.AddObject("nextpage", nextpage);
  registry.AddObject("select_page", select_page);
  registry.AddObject("mainbox", mainbox);
  registry.AddObject("main_page", main_page);
  registry.AddObject("about", about);
  registry.AddObject("agreement", agreement);
  registry.AddObject("callcenter", callcenter);
  registry.AddObject("helppage", helppage);
  registry.AddObject("promotionpage", promotionpage);
  registry.AddObject("rate_pop", rate_pop);
  registry.AddObject("playerinfo", playerinfo);
  registry.AddObject("adbanner", adbanner);
  registry.AddObject("adinter", adinter);
  registry.AddObject("admoregame", admoregame);
  // Each logo page has its own instance, with the Properties of its layout.
  registry.AddMaker("logo", [&game = game_] { return std::make_unique<Logo>(game); });
}

}  // namespace ui
