/*
 * Passes the tip and race start requests of the online pages on to the shell pages.
 */
#include "career/online/online_links.hpp"

#include <string>

#include "game.hpp"
#include "ui/pages/shell_pages.hpp"

namespace career {

void OpenTip(Game& game, int tip) {
  game.pages.shell.helppage.ShowTip(tip, false);
}

void StartRace(Game& game) {
  game.pages.shell.main_page.Event_GameStart(platform::FromCode{});
}

}  // namespace career
