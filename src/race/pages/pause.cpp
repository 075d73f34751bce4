/*
 * Freezes the cars while the dialog is open and carries out the player's choice. Activation arms
 * m_btn_enable, fills the controls from the saved settings and pauses the cars; continue, restart
 * and leave each clear that flag, so a second press in the same visit does nothing. Both ways of
 * leaving end in the three-argument Event_Exit, which the tutorial's end page also calls. The
 * volume and steering handlers ignore the flag and apply their change at once.
 */
#include "race/pages/pause.hpp"

#include "game.hpp"
#include "platform/system_request.hpp"
#include "race/leave_race.hpp"
#include "race/pages/race_pages.hpp"
#include "ui/controls/button.hpp"
#include "ui/controls/slider.hpp"
#include "ui/pages/shell_pages.hpp"

namespace race {

Pause::Pause(Game& g) : Page(g) {
  On("btn_pause_continue", &Pause::Event_GoOn);
  On("btn_pause_re", &Pause::Event_ReStart);
  // Event_Exit is overloaded, so the cast picks the handler that takes a control event.
  On("btn_pause_exit",
     static_cast<int (Pause::*)(const platform::ControlEvent&)>(&Pause::Event_Exit));
  On("sld_sound_pause", &Pause::Event_Sound);
  On("sld_music_pause", &Pause::Event_Music);
  On("btn_pause_gravity", &Pause::Event_Gravity);
  // As the tutorial's end page leaves the race: ("main_page", 0, false).
  operations.Add("Event_Exit", {ui::ArgType::Text},
                 [this](const ui::OperationArgs& a) { Event_Exit(a.Text(0), 0, false); });
  OnBack(&Pause::Event_GoOn, BackAnswer::Taken);
}

platform::Result Pause::EventActive(const platform::Caller&) {
  if (ui().InEditor()) return 1;
  m_btn_enable = true;
  // The tutorial's end page hides this page right after opening it, so a visit shows it again.
  if (m_object != nullptr) m_object->Show(true);
  m_battle = &game.pages.race.battle;
  m_sld_sound = Find("sld_sound_pause");
  m_sld_music = Find("sld_music_pause");
  m_btn_pause_gravity = Find("btn_pause_gravity");
  if (auto* s = platform::BehaviourAs<ui::Slider>(m_sld_sound))
    s->SetRatio(game.musiclist.m_onsound);
  if (auto* s = platform::BehaviourAs<ui::Slider>(m_sld_music))
    s->SetRatio(game.musiclist.m_onmusic);
  // Every car in the list is paused, not just the player's; handles without a car component are
  // skipped.
  for (platform::EntityHandle car : game.carlist)
    if (platform::CarComponent* c = game.entity_system.Car(car)) c->Pause(true);
  // A network race cannot be restarted from here.
  if (auto* restart = Control<ui::Button>("btn_pause_re"))
    restart->EnableButton(!game.race_manager.m_netrace);
  ShowGravity();
  if (game.playerdata.m_vipexp == 0)
    game.bridge.SystemRequest(platform::system_request_type::SE_SHOW_INTER);
  return 1;
}

// A button behaviour gets the same symbol for both of its states, so a press does not flash the
// opposite setting; without one, the plain control takes the symbol.
void Pause::ShowGravity() {
  const char* symbol = game.playerdata.m_gravityctrl == 1 ? "set_btn_on" : "set_btn_off";
  if (auto* b = platform::BehaviourAs<ui::Button>(m_btn_pause_gravity))
    b->SetSymbol(symbol, symbol);
  else if (m_btn_pause_gravity != nullptr)
    m_btn_pause_gravity->SetSymbol(symbol);
}

// The sliders and the steering switch do not save as they change; one save is requested here when
// the page closes.
platform::Result Pause::EventDeactive(const platform::Caller&) {
  game.bridge.Save();
  return 1;
}

int Pause::Event_GoOn(const platform::ControlEvent&) {
  if (!m_btn_enable) return 0;
  m_btn_enable = false;
  game.pages.race.battle.ResumeRace();
  CloseSelf();
  game.musiclist.BtnSound();
  return 1;
}

int Pause::Event_Exit(const platform::ControlEvent& e) {
  return Event_Exit("btn_pause_exit", e.p0, e.p1);
}

int Pause::Event_Exit(std::optional<std::string_view> obj, int, ExitValue p1) {
  // Only a bool holding false counts: an empty value or the number 0 does not. The restart clears
  // m_btn_enable and then passes false, which is how its call gets past the guard below.
  const bool is_false = p1 && std::holds_alternative<bool>(*p1) && !std::get<bool>(*p1);
  if (!m_btn_enable && !is_false) return 0;
  m_btn_enable = false;
  const RaceManager& rm = game.race_manager;
  game.bridge.EventNoticeLevel(data::LevelKeyText({rm.m_main_level, rm.m_secondary_level}), "", 2);
  LeaveOptions leave;
  leave.page = "pause";
  // Only the presence of obj matters here, not its text. None means a restart, which must not open
  // a next page; otherwise an unfinished first-race tutorial leads to the title, and a finished
  // one keeps the default of LeaveOptions.
  if (!obj)
    leave.next = LeaveOptions::Next::kNothing;
  else if (game.playerdata.FirstRaceTutorial() == 0)
    leave.next = LeaveOptions::Next::kTitle;
  // Both sounds need a value that is not false: a button's number turns them on, while an empty
  // value or false leaves them off.
  leave.back_sound = leave.menu_music = p1 && !is_false;
  game.race_manager.Leave(leave);
  return 1;
}

int Pause::Event_ReStart(const platform::ControlEvent&) {
  if (!m_btn_enable) return 0;
  m_btn_enable = false;
  // The race is left before the new start is requested, with no next page to come between the two.
  Event_Exit(std::nullopt, 0, false);
  // The same level loads again through the hub's race start; a restart charges nothing.
  game.pages.shell.main_page.Event_GameStart(platform::FromCode{});
  game.musiclist.BtnSound();
  return 1;
}

int Pause::Event_Sound(const platform::ControlEvent&) {
  if (auto* s = platform::BehaviourAs<ui::Slider>(m_sld_sound)) {
    game.musiclist.m_onsound = s->GetRatio();
    game.musiclist.SetSoundValue();
  }
  return 1;
}

int Pause::Event_Music(const platform::ControlEvent&) {
  if (auto* s = platform::BehaviourAs<ui::Slider>(m_sld_music)) {
    game.musiclist.m_onmusic = s->GetRatio();
    game.musiclist.SetMusicValue();
  }
  return 1;
}

int Pause::Event_Gravity(const platform::ControlEvent&) {
  int& gravity = game.playerdata.m_gravityctrl;
  // Any value other than 1 switches to 1, so repeated presses alternate between 1 and 0.
  gravity = gravity == 1 ? 0 : 1;
  ShowGravity();
  // The HUD is told after the value has changed, so it works with the new setting.
  game.pages.race.battle.SetGravity();
  return 1;
}

}  // namespace race
