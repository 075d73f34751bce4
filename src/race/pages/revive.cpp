/*
 * Holds the offer to revive a wrecked car and ends it in one of two ways: the car returns to the
 * race, or the race is left. The car comes from m_player, which the race's listener sets. Payment
 * is either crystals or a video, and both go through Event_Revive, which tells them apart by the
 * event. m_isopen guards the give-up, and video_asked makes sure a video pays once, for the visit
 * that asked for it.
 */
#include "race/pages/revive.hpp"

#include <algorithm>

#include "economy/shop_pages.hpp"
#include "game.hpp"
#include "platform/system_request.hpp"
#include "race/car.hpp"
#include "race/leave_race.hpp"
#include "race/pages/race_pages.hpp"
#include "ui/controls/button.hpp"

namespace race {

namespace {
constexpr int kTransformItem = state::ItemInventory::kTransform;
}  // namespace

Revive::Revive(Game& g) : Page(g) {
  On("btn_revive", &Revive::Event_Revive);
  On("btn_giveup", &Revive::Event_Close);
  On("btn_vedio_rev", &Revive::Event_Vedio);
  operations.Add("Event_Revive", {},
                 [this](const ui::OperationArgs&) { Event_Revive(platform::FromCode{}); });
  OnBack(&Revive::Event_Close, BackAnswer::Taken);
}

platform::Result Revive::EventActive(const platform::Caller&) {
  if (ui().InEditor()) return 1;
  m_battle = &game.pages.race.battle;
  m_time = 0;
  video_asked = false;
  m_timebar = Find("revive_timebar");
  if (m_timebar != nullptr) {
    // The animation is started and paused at once, because Update sets its position from the
    // elapsed time.
    m_timebar->PlayAnimation("revive_timebar", false);
    m_timebar->PauseAnimation();
    m_timebar->SetAnimationTime(0);
  }
  // Set before the network check below, since Event_Close does nothing while this is false.
  m_isopen = true;
  if (m_btn_giveup == nullptr) m_btn_giveup = Find("btn_giveup");
  if (m_btn_giveup != nullptr) m_btn_giveup->Show(false);
  if (game.race_manager.m_netrace) Event_Close(platform::FromCode{});
  if (game.CtrlByChannel(state::ChannelSwitch::ctrl_vedio)) {
    if (platform::Control* video = Find("btn_vedio_rev")) video->Show(true);
    // The video button is visible but disabled until EnableVedio reports that a video is ready.
    if (auto* video = Control<ui::Button>("btn_vedio_rev")) video->EnableButton(false);
  }
  game.bridge.SystemRequest(platform::system_request_type::SE_VEDIO_LOAD);
  return 1;
}

platform::Result Revive::EventDeactive(const platform::Caller&) {
  m_isopen = false;
  return 1;
}

void Revive::Update(double dt) {
  m_time += dt;
  // m_maxtime is a rate, not a duration: at 0.2 per second, 2.5 s gives 0.5 and 5 s gives 1. The
  // cap holds the bar at its end, and reaching it brings up the give-up button.
  const double ratio = std::min(1.0, m_maxtime * m_time);
  if (m_timebar != nullptr) m_timebar->SetAnimationTime(ratio);
  if (ratio >= 1 && m_btn_giveup != nullptr && !m_btn_giveup->IsVisible()) m_btn_giveup->Show(true);
}

int Revive::Event_Revive(const platform::ControlEvent& e) {
  const bool free = e.from_code && e.p0 == 0;
  // When the crystals cannot be spent, the page stays open with nothing changed, and the player
  // can still choose another way.
  if (!free && !game.pages.shop.shop.SpendCrystal(kCrystals)) return 1;
  // The request is used up, so a second report of the same video revives nothing.
  if (free) video_asked = false;
  game.pages.race.battle.ResumeRace(Battle::Through::HudOnly);
  if (Car* car = game.race_manager.CarOf(m_player)) car->Revive();
  // The extra item is added before the HUD redraws its icon and number, so both show the new
  // count.
  game.Prop.Count(kTransformItem) += 1;
  game.pages.race.battle.SetItemBtnIcon();
  game.pages.race.battle.SetItemNum();
  game.musiclist.BtnSound();
  // Paid or free, the revive is the caller's transaction to save.
  game.bridge.Save();
  CloseSelf();
  // The car's component has its own pause, which is lifted last, after the car is revived and the
  // page closed.
  if (platform::CarComponent* c = game.entity_system.Car(m_player)) c->Pause(false);
  return 1;
}

int Revive::Event_Close(const platform::ControlEvent&) {
  if (!m_isopen) return 1;
  // Cleared before leaving, so the button and the back key together leave the race once.
  m_isopen = false;
  LeaveOptions leave;
  leave.page = "revive";
  leave.clear_begin = false;
  game.race_manager.Leave(leave);
  return 1;
}

int Revive::Event_Vedio(const platform::ControlEvent&) {
  game.bridge.SystemRequest(platform::system_request_type::SE_VEDIO);
  game.VideoType = "revive";
  video_asked = true;
  game.musiclist.BtnSound();
  return 1;
}

void Revive::EnableVedio() {
  if (auto* video = Control<ui::Button>("btn_vedio_rev")) video->EnableButton(true);
}

bool Revive::VedioEnd() {
  // A late report can come after the page has closed or in a visit that asked for no video; all
  // three conditions must hold before the car is revived for free.
  if (!m_isopen || !game.ui.IsOpen("revive") || !video_asked) {
    game.log.Print("revive video ignored: no revive page asked for it");
    return false;
  }
  Event_Revive(platform::FromCode{});
  return true;
}

}  // namespace race
