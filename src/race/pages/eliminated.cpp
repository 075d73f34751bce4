/*
 * Plays the knock-out animations under the Next overlay; the button and the back key both lead
 * through Event_Next, which takes the overlay down and opens the standings.
 */
#include "race/pages/eliminated.hpp"

#include "game.hpp"
#include "ui/pages/shell_pages.hpp"

namespace race {

Eliminated::Eliminated(Game& g) : Page(g) {
  On("btn_next", &Eliminated::Event_Next);
  OnBack(&Eliminated::Event_Next, BackAnswer::Taken);
}

platform::Result Eliminated::EventActive(const platform::Caller&) {
  game.pages.shell.nextpage.Show(*this, true);
  // Each name serves as both control and animation.
  for (const char* anim : {"taotai_zi", "taotai_gif"})
    if (platform::Control* c = Find(anim)) c->PlayAnimation(anim, false);
  return 1;
}

int Eliminated::Event_Next(const platform::ControlEvent&) {
  CloseSelf();
  game.pages.shell.nextpage.Hide();
  game.ui.OpenWindow("rank");
  game.musiclist.BtnSound();
  return 1;
}

}  // namespace race
