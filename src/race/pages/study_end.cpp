/*
 * Shows the Next overlay for the tutorial's end and, on Next, leaves the race through the pause
 * page's exit instead of having its own.
 */
#include "race/pages/study_end.hpp"

#include "game.hpp"
#include "race/pages/race_pages.hpp"
#include "ui/pages/shell_pages.hpp"

namespace race {

StudyEnd::StudyEnd(Game& g) : Page(g) {
  On("btn_next", &StudyEnd::Event_Next);
  OnBack(&StudyEnd::Event_Next, BackAnswer::Taken);
}

platform::Result StudyEnd::EventActive(const platform::Caller&) {
  game.pages.shell.nextpage.Show(*this, true).SetTint(platform::kTintNormal);
  return 1;
}

platform::Result StudyEnd::EventDeactive(const platform::Caller&) {
  game.pages.shell.nextpage.Hide();
  return 1;
}

int StudyEnd::Event_Next(const platform::ControlEvent&) {
  CloseSelf();
  // The pause page's leave, with its page hidden: its activation still runs.
  game.ui.OpenDialog("pause").Show(false);
  // The false lets the call pass the pause page's one-action guard and keeps the back sound and
  // menu music off in the leave options.
  game.pages.race.pause.Event_Exit("main_page", 0, false);
  game.musiclist.BtnSound();
  return 1;
}

}  // namespace race
