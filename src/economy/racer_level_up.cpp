/*
 * Plays the level-up pop-up's animations when it opens and closes it on confirm, on back or on the
 * way to the title button. Both buttons end in Event_Enter, so closing and its sound are handled
 * in one place.
 */
#include "economy/racer_level_up.hpp"

#include "game.hpp"
#include "ui/pages/shell_pages.hpp"

namespace economy {

RacerLevelUp::RacerLevelUp(Game& g) : Page(g) {
  On("btn_enter_rlu", &RacerLevelUp::Event_Enter);
  On("btn_gotitle", &RacerLevelUp::Event_GoTitle);
  OnBack(&RacerLevelUp::Event_Enter);
}

platform::Result RacerLevelUp::EventActive(const platform::Caller&) {
  if (m_object == nullptr) return 1;
  for (const char* animation : {"levelup_pop", "jiaoxue_diru"}) {
    m_object->PlayAnimation(animation, false);
    // The time is set after the start call, so the pop-up begins at time 0 on each opening.
    m_object->SetAnimationTime(0);
  }
  return 1;
}

int RacerLevelUp::Event_Enter(const platform::ControlEvent&) {
  CloseSelf();
  game.musiclist.BtnSound();
  return 1;
}

int RacerLevelUp::Event_GoTitle(const platform::ControlEvent& e) {
  game.pages.shell.main_page.PointAtTitle();
  return Event_Enter(e);
}

}  // namespace economy
