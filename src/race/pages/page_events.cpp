/*
 * Passes each event of the race on to the page that shows it, and answers the race's questions by
 * reading the HUD's fields at the moment of the call. It keeps no state but the game reference, so
 * an answer is as fresh as the HUD's own field. Most calls go to the HUD through one helper; the
 * revive, loading, countdown, story and cup pages are reached directly.
 */
#include "race/pages/page_events.hpp"

#include "career/career_pages.hpp"
#include "game.hpp"
#include "race/pages/race_pages.hpp"

namespace race {

namespace {
Battle& Hud(Game& game) {
  return game.pages.race.battle;
}
}  // namespace

bool PageEvents::HudOpen() const {
  return Hud(game_).m_isopen;
}

bool PageEvents::HudPaused() const {
  return Hud(game_).m_pause;
}

platform::EntityHandle PageEvents::HudPlayer() const {
  return Hud(game_).m_player;
}

int PageEvents::HudPlayerPlace() const {
  return Hud(game_).m_playerranknum;
}

int PageEvents::ExtraItem() const {
  return Hud(game_).m_extraitemid;
}

void PageEvents::SetPlayer(platform::EntityHandle car) {
  Hud(game_).SetPlayer(car);
}

void PageEvents::ShowRoundTime(double time, int lap) {
  Hud(game_).ShowRoundTime(time, lap);
}

void PageEvents::RaceProgressBegin(double fraction) {
  Hud(game_).RaceProgressBegin(fraction);
}

void PageEvents::SetCarNum() {
  Hud(game_).SetCarNum();
}

void PageEvents::EliminateTime(double dt) {
  Hud(game_).EliminateTime(dt);
}

// Only records which car was lost and opens nothing. The revive page later revives and unpauses
// the car held in m_player, so this has to arrive before the player accepts.
void PageEvents::Wrecked(platform::EntityHandle car) {
  game_.pages.race.revive.m_player = car;
}

// Holds the race with HudOnly, the same mode the revive page passes to ResumeRace when it lets the
// race go on.
void PageEvents::HoldHud() {
  Hud(game_).PauseRace(Battle::Through::HudOnly);
}

void PageEvents::SetItemNum() {
  Hud(game_).SetItemNum();
}

void PageEvents::SetItemNum(int item_id) {
  Hud(game_).SetItemNum(item_id);
}

void PageEvents::RandonItem(int item_id) {
  Hud(game_).RandonItem(item_id);
}

void PageEvents::SetItemBtnIcon() {
  Hud(game_).SetItemBtnIcon();
}

void PageEvents::SetNosTime(std::string_view text, bool show) {
  Hud(game_).SetNosTime(text, show);
}

// Runs the HUD's own button handler with an event marked as coming from code, so a use from the
// race and a press share one path.
void PageEvents::UseExtraItem() {
  Hud(game_).Event_UseExtraItem(platform::FromCode{});
}

void PageEvents::ShowAutoSafe() {
  if (platform::Control* autosafe = Hud(game_).standing.m_autosafe) autosafe->Show(true);
}

void PageEvents::SetRoleComic(std::string_view symbol) {
  Hud(game_).SetRoleComic(symbol);
}

void PageEvents::ShapeShiftStart() {
  Hud(game_).ShapeShiftStart();
}

void PageEvents::ShapeShiftEnd() {
  Hud(game_).ShapeShiftEnd();
}

void PageEvents::SetFontShow(int id) {
  Hud(game_).SetFontShow(id);
}

void PageEvents::SightAnim() {
  Hud(game_).SightAnim();
}

void PageEvents::LoadingDone() {
  game_.pages.race.loading.CloseSelf();
}

void PageEvents::Countdown(int n) {
  game_.pages.race.countdown.SetAnim(n);
}

void PageEvents::Dialogue(Level& level) {
  career::Story& story = game_.pages.career.story;
  // The story gets its level before its window opens, and the page number is set once it is open.
  story.m_level_mgr = &level;
  game_.ui.OpenWindow("story");
  story.SetShowPage(2);
}

void PageEvents::RoundWon(int cup) {
  game_.pages.career.league.RoundWon(cup);
}

}  // namespace race
