/*
 * Both buttons end in Select, which stores and saves the steering choice and closes the page
 * before it calls the race HUD.
 */
#include "race/pages/ctrl_option.hpp"

#include "game.hpp"
#include "race/pages/race_pages.hpp"

namespace race {

CtrlOption::CtrlOption(Game& g) : Page(g) {
  On("btn_gravity_ctrl", &CtrlOption::Event_SelectGravity);
  On("btn_click_ctrl", &CtrlOption::Event_SelectClick);
}

int CtrlOption::Event_SelectGravity(const platform::ControlEvent&) {
  return Select(1);
}

int CtrlOption::Event_SelectClick(const platform::ControlEvent&) {
  return Select(0);
}

int CtrlOption::Select(int gravity) {
  // 1 is tilt, 0 is buttons; stored before the save and before SetGravity.
  game.playerdata.m_gravityctrl = gravity;
  game.musiclist.BtnSound();
  game.bridge.Save();
  CloseSelf();
  Battle& battle = game.pages.race.battle;
  battle.TutorialEnd({});
  battle.SetGravity();
  return 1;
}

}  // namespace race
