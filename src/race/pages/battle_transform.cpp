/*
 * Runs the transform button and the drift boost on top of state kept in the HUD: the elapsed
 * cool-down, the time left of a transform, the gauge level and the flag that the gauge is being
 * spent. Setup looks the controls up and fixes the cool-down length, so it has to run before the
 * frame steps mean anything. A press in ShapeShift zeroes the elapsed time, CoolDown counts it up
 * again, and TransformTimer counts the transform down. EvergySpeedUp only starts a boost; Gauge
 * then drains the level and ends it. A control that was not found is skipped.
 */
#include "race/pages/battle_transform.hpp"

#include "core/format.hpp"
#include "economy/shop_pages.hpp"
#include "game.hpp"
#include "race/car.hpp"
#include "race/pages/battle.hpp"

namespace race {

namespace {
constexpr double kReadyRatio = 0.98;
// From empty, five seconds of drifting reach kGaugeReady and ten fill the gauge.
constexpr double kGaugeFill = 0.1;  // a second of drifting
constexpr double kGaugeDrain = 1;   // a second of boost
constexpr double kGaugeReady = 0.5;
constexpr double kBoostSeconds = 2.2;  // of a full gauge
// EvergySpeedUp also sends this ratio as the text "1.2", so the two have to change together.
constexpr double kBoostRatio = 1.2;
constexpr int kBoostMessage = 1006;
constexpr double kBoostMessageValue = 150;
// The gauge's children: ready mark, fill animation, full mark.
constexpr int kGaugeReadyMark = 0, kGaugeFillBar = 2, kGaugeFullMark = 4;
}  // namespace

void BattleTransform::ShowChild(platform::Control* control, int child, bool shown) {
  if (control == nullptr) return;
  if (platform::Control* c = control->Child(child)) c->Show(shown);
}

void BattleTransform::Setup() {
  m_cdcontrol = hud_.Find("battle_cd");
  m_shapeshift_gold = hud_.Find("shapshift_colddown");
  m_shapeshift_cry = hud_.Find("shapeshift_cry");
  m_shapeshifttimefont = hud_.Find("shapeshifttime");
  m_role_comic = hud_.Find("role_comic");
  m_battle_energy_bar = hud_.Find("battle_energy_bar");
  m_nostime = hud_.Find("nostime");
  // Without a car or a role row m_shapeshiftcd keeps the value it had.
  if (const Car* car = hud_.PlayerCar())
    if (const data::RoleRow* role = game_.tables.exl_role_data.FindById(car->m_roleid))
      m_shapeshiftcd = role->trans_cd_time.At(car->m_rolelevel) / kReadyRatio;
  // Comes after the table lookup so that the tutorial's cool-down wins; it is not divided by
  // kReadyRatio.
  if (hud_.tutorial.Running()) m_shapeshiftcd = Tutorial::kTransformCooldown;
  if (m_cdcontrol != nullptr) {
    // Started, rewound and paused: the animation never runs by itself here, CoolDown moves it to
    // the elapsed share instead.
    m_cdcontrol->PlayAnimation("battle_cd", false);
    m_cdcontrol->SetAnimationTime(0);
    m_cdcontrol->PauseAnimation();
    m_cdcontrol->Show(true);
  }
}

void BattleTransform::HideNotices() {
  if (m_role_comic != nullptr) m_role_comic->Show(false);
  if (m_shapeshifttimefont != nullptr) m_shapeshifttimefont->Show(false);
  if (m_shapeshift_cry != nullptr) m_shapeshift_cry->Show(false);
  // The gold mark is switched on here, so HideOnlineMarkers has to run after this method to keep
  // it hidden.
  if (m_shapeshift_gold != nullptr) m_shapeshift_gold->Show(true);
}

void BattleTransform::ResetGauge() {
  // The HUD's values are cleared before the null check, so a missing bar still leaves an empty,
  // idle gauge.
  hud_.m_battle_energy = 0;
  hud_.m_use_energy = false;
  if (m_battle_energy_bar == nullptr) return;
  ShowChild(m_battle_energy_bar, kGaugeReadyMark, false);
  ShowChild(m_battle_energy_bar, kGaugeFullMark, false);
  if (platform::Control* fill = m_battle_energy_bar->Child(kGaugeFillBar)) {
    fill->PlayAnimation("b_danqitiao", false);
    fill->SetAnimationTime(0);
    fill->PauseAnimation();
  }
}

void BattleTransform::HideOnlineMarkers() {
  if (m_shapeshift_gold != nullptr) m_shapeshift_gold->Show(false);
  if (m_shapeshift_cry != nullptr) m_shapeshift_cry->Show(false);
}

void BattleTransform::CoolDown(double dt) {
  double& elapsed = hud_.m_shapeshiftcdtime;
  // Starting from 1 makes a zero or already finished cool-down count as ready.
  double ratio = 1;
  if (m_shapeshiftcd > 0 && elapsed < m_shapeshiftcd) {
    elapsed += dt;
    ratio = elapsed / m_shapeshiftcd;
  }
  if (ratio > kReadyRatio) {
    // Rounds the elapsed time up to the full length. With a length of 10 and 9.9 elapsed,
    // ShapeShift's "less than" test would otherwise still see a running cool-down and charge for a
    // skip. This branch runs in each frame while the button is ready, CooldownComplete included.
    elapsed = m_shapeshiftcd;
    if (m_shapeshift_gold != nullptr) m_shapeshift_gold->Show(false);
    if (m_cdcontrol != nullptr) m_cdcontrol->Show(false);
    hud_.tutorial.CooldownComplete();
    return;
  }
  if (m_cdcontrol == nullptr) return;
  if (!m_cdcontrol->IsVisible()) m_cdcontrol->Show(true);
  m_cdcontrol->SetAnimationTime(ratio);
}

void BattleTransform::CrystalMarker() {
  if (m_shapeshift_cry == nullptr) return;
  const bool none = game_.Prop.Count(state::ItemInventory::kTransform) == 0;
  const bool gold_shown = m_shapeshift_gold != nullptr && m_shapeshift_gold->IsVisible();
  // The crystal mark waits until the gold mark is gone, and is taken away once a transform item is
  // owned.
  if (none && !gold_shown && !m_shapeshift_cry->IsVisible()) m_shapeshift_cry->Show(true);
  if (!none && m_shapeshift_cry->IsVisible()) m_shapeshift_cry->Show(false);
}

// Answers 1 when the car is transformed or already transforming, and 0 when the press was refused
// or spent on something else, such as a paid skip.
int BattleTransform::ShapeShift() {
  Tutorial& tutorial = hud_.tutorial;
  if (!tutorial.TransformPressed()) return 0;
  Car* car = hud_.PlayerCar();
  if (car == nullptr) return 0;
  if (car->m_shapeshifting) return 1;
  if (car->m_reset) return 0;
  const bool online = game_.race_manager.m_netrace;
  if (hud_.m_shapeshiftcdtime < m_shapeshiftcd && !tutorial.Running()) {
    if (online) return 0;
    if (game_.pages.shop.shop.SpendGold(kSkipGold)) {
      // The skip does not transform; the player has to press again. With a length of 4 the elapsed
      // time becomes 3.9, and CoolDown reports ready just past 3.92.
      hud_.m_shapeshiftcdtime = m_shapeshiftcd - kSkipLeft;
      game_.bridge.Save();
    } else {
      // The shop opened itself over the race; its way back resumes it.
      hud_.PauseRace();
    }
    return 0;
  }
  // A reference into the inventory, so the decrement below changes the owned count itself.
  int& items = game_.Prop.Count(state::ItemInventory::kTransform);
  if (items <= 0) {
    if (tutorial.Running()) {
      items = 0;
      return 0;
    }
    if (!online && !game_.deblocking) hud_.items.OpenItemShop();
    return 0;
  }
  // The car may still refuse. The item and the cool-down are therefore taken only after it has
  // agreed.
  const auto transform = car->ShapeShift();
  if (!transform) return 0;
  hud_.m_shapeshifttime = transform->second;
  game_.musiclist.BtnSound();
  hud_.m_shapeshiftcdtime = 0;
  if (!online && m_shapeshift_gold != nullptr) m_shapeshift_gold->Show(true);
  if (m_cdcontrol != nullptr) m_cdcontrol->Show(true);
  --items;
  hud_.SetItemNum();
  tutorial.HideHand(5);
  return 1;
}

void BattleTransform::ShapeShiftStart() {
  // ShapeShift writes the same field, so whichever of the two runs later sets where TransformTimer
  // starts.
  hud_.m_shapeshifttime = 0;
  if (m_shapeshifttimefont == nullptr) return;
  if (platform::Control* text = m_shapeshifttimefont->Child(1)) text->SetText("0.0s");
  m_shapeshifttimefont->Show(true);
}

void BattleTransform::ShapeShiftEnd() {
  if (m_shapeshifttimefont != nullptr) m_shapeshifttimefont->Show(false);
}

void BattleTransform::TransformTimer(double dt) {
  // The read-out's visibility is the timer's switch: ShapeShiftStart turns it on and ShapeShiftEnd
  // stops the count by hiding it.
  if (m_shapeshifttimefont == nullptr || !m_shapeshifttimefont->IsVisible()) return;
  hud_.m_shapeshifttime -= dt;
  if (platform::Control* text = m_shapeshifttimefont->Child(1))
    text->SetText(core::TimeSecMsecStr(hud_.m_shapeshifttime) + "s");
}

bool BattleTransform::SetRoleComic(std::string_view symbol) {
  if (m_role_comic == nullptr) return false;
  // A comic that is still showing is not interrupted while the HUD is open; the caller gets false.
  if (m_role_comic->IsVisible() && !hud_.m_isopen) return false;
  m_role_comic->PlayAnimation("manhua", false);
  m_role_comic->Show(true);
  if (platform::Control* picture = m_role_comic->Child(1)) picture->SetSymbol(symbol);
  // Hiding at the end also frees the slot, because visibility is what marks a comic as running.
  m_role_comic->SetAnimationEndCallback([](platform::Control& comic, int) { comic.Show(false); });
  return true;
}

void BattleTransform::SetNosTime(std::string_view text, bool show) {
  if (!hud_.m_isopen || m_nostime == nullptr) return;
  if (m_nostime->IsVisible() != show) m_nostime->Show(show);
  if (!show) return;
  if (platform::Control* label = m_nostime->Child(1)) label->SetText(text);
}

void BattleTransform::Gauge(double dt) {
  const Car* car = hud_.PlayerCar();
  const platform::CarComponent* c = car != nullptr ? car->Component() : nullptr;
  if (c == nullptr) return;
  double& gauge = hud_.m_battle_energy;
  // Drifting adds nothing while a boost is draining the gauge.
  if (c->IsDrifting() && !hud_.m_use_energy) gauge += kGaugeFill * dt;
  if (hud_.m_use_energy && gauge > 0) {
    gauge -= kGaugeDrain * dt;
    // Reaching empty ends the boost, which lets drifting fill the gauge and a new boost start.
    if (gauge <= 0) {
      gauge = 0;
      hud_.m_use_energy = false;
    }
  }
  ShowChild(m_battle_energy_bar, kGaugeReadyMark, gauge >= kGaugeReady);
  // Capped before the fill animation is placed, since the level is used directly as its time, 0 to
  // 1.
  if (gauge >= 1) gauge = 1;
  ShowChild(m_battle_energy_bar, kGaugeFullMark, gauge >= 1);
  if (m_battle_energy_bar != nullptr)
    if (platform::Control* fill = m_battle_energy_bar->Child(kGaugeFillBar))
      fill->SetAnimationTime(gauge);
}

int BattleTransform::EvergySpeedUp() {
  const Car* car = hud_.PlayerCar();
  platform::CarComponent* c = car != nullptr ? car->Component() : nullptr;
  if (c != nullptr && hud_.m_battle_energy >= kGaugeReady && !hud_.m_use_energy) {
    // The time grows with the level: 1.1 for a half gauge, 2.2 for a full one.
    c->SetSpeedChangeTime(kBoostSeconds * hud_.m_battle_energy);
    c->SetSpeedUpRatio(kBoostRatio);
    game_.entity_system.SendEntityMessage(kBoostMessage, "1.2", hud_.m_player, kBoostMessageValue,
                                          0);
    hud_.m_use_energy = true;
  }
  // The click sound and the answer 1 come even when no boost was started.
  game_.musiclist.BtnSound();
  return 1;
}

}  // namespace race
