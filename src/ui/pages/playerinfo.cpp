/*
 * Fills the page with fresh figures each time it opens: the shell supplies name and id, the game
 * state supplies stars and percentages. A rename is only requested here; the new name is read when
 * the desktop event arrives. Text goes through helpers that skip controls the layout lacks.
 */
#include "ui/pages/playerinfo.hpp"

#include <cmath>
#include <string>

#include "core/format.hpp"
#include "core/utf8.hpp"
#include "game.hpp"
#include "platform/system_request.hpp"
#include "ui/control_behaviour.hpp"

namespace ui {

namespace {

std::string Percent(int value) {
  return std::to_string(value) + "%";
}

// The shell's id as shown; none (0) as dashes.
std::string IdText(double id) {
  // A value that is not finite is shown as dashes as well, so it never reaches the number
  // formatting.
  if (!std::isfinite(id) || id == 0) return "-----";
  return core::NumberText(id);
}

}  // namespace

PlayerInfo::PlayerInfo(Game& g) : Page(g) {
  On("btn_close_playerinfo", &PlayerInfo::Event_Close);
  On("btn_rename", &PlayerInfo::Event_Rename);
  On("Desktop", &PlayerInfo::Event_OnDesktop);
}

platform::Result PlayerInfo::EventActive(const platform::Caller&) {
  // The achievements are brought up to date first, because their percentage is read further down.
  game.Achievement.SetData();
  ShowName();
  const state::LevelProgress& levels = game.GameLevel;
  ShowText("nowstar", std::to_string(levels.GetStars()));
  ShowText("allstar", std::to_string(levels.GetAllStars()));
  const int all = levels.GetLevelNum();
  // Multiplying before dividing keeps the whole-number percentage: 7 of 30 levels gives 700 / 30 =
  // 23, rounded down. With no levels the result is 0 instead of a division by zero.
  ShowText("level_pi", Percent(all == 0 ? 0 : levels.GetOverLevelNum() * 100 / all));
  ShowText("ach_pi", Percent(game.Achievement.GetPercent()));
  ShowText("cup_pi", Percent(levels.GetCupPercent()));
  const auto [cars, roles] = game.playerdata.GetCarsAndRolesPercent();
  ShowText("car_pi", Percent(cars));
  ShowText("role_pi", Percent(roles));
  ShowText("playerid", IdText(game.bridge.GetPlayerID()));
  return 1;
}

int PlayerInfo::Event_Close(const platform::ControlEvent&) {
  CloseSelf();
  game.musiclist.CloseSound();
  return 1;
}

int PlayerInfo::Event_Rename(const platform::ControlEvent&) {
  game.bridge.SystemRequest(platform::system_request_type::SE_UPDATE_USERNAME);
  game.musiclist.BtnSound();
  return 1;
}

// Desktop events come here under several possible names, so the name is checked. The result is 0
// even for a handled rename.
int PlayerInfo::Event_OnDesktop(const platform::ControlEvent& e) {
  if (e.name == "OnModifyName") ShowName();
  return 0;
}

// The shell's name is cleaned as UTF-8 and limited to kMaxShownName before it is kept and drawn.
void PlayerInfo::ShowName() {
  m_playername = core::CleanUtf8(game.bridge.GetPlayerName(), kMaxShownName);
  if (platform::Control* name = Find("name_pi")) ShowUtf8Text(*name, m_playername);
}

void PlayerInfo::ShowText(const char* control, const std::string& text) {
  if (platform::Control* c = Find(control)) c->SetText(text);
}

}  // namespace ui
