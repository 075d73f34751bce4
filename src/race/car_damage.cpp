// The car behaviour's hit points, destruction and revive, stun, transform,
// camera switches, voice lines, banners and racer animations.
#include <algorithm>
#include <cmath>

#include "core/format.hpp"
#include "game.hpp"
#include "race/car.hpp"

namespace race {

namespace {
constexpr double kStunSeconds = 4;
constexpr double kRoleAnimSeconds = 2;
constexpr int kBannerTargeted = 5;
constexpr int kBannerImpact = 7;
}  // namespace

void Car::VoiceLine(std::string_view line) {
  if (const data::RoleRow* role = Role()) game_.musiclist.PlayVoice(role->m_audio, line);
}

// Applies damage, or healing when the amount is negative, and handles the car's destruction at
// zero. The call is dropped while the HUD is paused or closed and after RemoveSelf, so a removed
// car can't be destroyed a second time.
void Car::CarDamage(double damage) {
  if (m_battle->HudPaused() || !m_battle->HudOpen() || removed_) return;
  game_.log.Print("hp " + core::NumberText(m_hp) + " " + core::NumberText(damage));
  if (damage > 0) m_injured = true;
  // The clamp keeps m_hp between 0 and m_maxhp: with 60 left, a hit of 100 gives 0, and a heal of
  // 100 on a maximum of 120 gives 120.
  m_hp = std::clamp(m_hp - damage, 0.0, m_maxhp);
  if (game_.deblocking) m_hp = 1;
  m_tagratio = m_hp * m_inversemaxhp;
  if (m_hp > 0) return;
  if (!m_isplayer) {
    Car* player = game_.race_manager.CarOf(m_battle->HudPlayer());
    if (m_killedbyplayer && player != nullptr) {
      player->Trophy(5);
      player->Task(0);
    }
    RemoveSelf();
    return;
  }
  VoiceLine("battle_bad_2");
  game_.ui.OpenWindow("revive");
  m_battle->Wrecked(m_object);
  // The bar jumps to empty here instead of easing there through HpAnim. Its animation runs against
  // the ratio: time 0 is a full bar and 1 an empty one.
  m_nowratio = m_tagratio;
  if (m_hpbar != nullptr) m_hpbar->SetAnimationTime(1 - m_nowratio);
  m_battle->HoldHud();
  if (platform::CarComponent* c = Component()) {
    c->Pause(true);
    c->Disqualify(true);
  }
}

void Car::RemoveSelf() {
  removed_ = true;
  platform::CarComponent* c = Component();
  if (c != nullptr) {
    c->HideModel(true);
    c->Stop();
  }
  // The car has to leave the list before SetCarNum, which counts game_.carlist and ends an
  // elimination race when the player's car is the only one left.
  std::erase(game_.carlist, m_object);
  m_battle->SetCarNum();
  if (m_hpbar != nullptr) m_hpbar->Show(false);
  Eliminate();
  if (m_maptag != nullptr) m_maptag->Show(false);
  if (c != nullptr) c->Disqualify(true);
}

void Car::Revive() {
  // Negative damage of the full maximum clamps to m_maxhp from any starting value. It passes
  // CarDamage's guard like a hit does, so the HUD must be open and not paused for it to count.
  CarDamage(-m_maxhp);
  if (platform::CarComponent* c = Component()) c->Disqualify(false);
}

void Car::HpAnim(double dt) {
  if (m_tagratio == m_nowratio) return;
  // The step shrinks with the gap: from 1.0 towards 0.7 the speed is 0.9 per second, so a frame of
  // 0.1 seconds draws 0.91. After healing the step is negative, and at ordinary frame times the
  // test below then snaps the bar straight up to the target.
  const double step = (m_nowratio - m_tagratio) * 3;
  m_nowratio -= step * dt;
  if (m_nowratio <= m_tagratio) m_nowratio = m_tagratio;
  if (m_hpbar != nullptr) m_hpbar->SetAnimationTime(1 - m_nowratio);
}

void Car::Vertigo() {
  m_vertigotime = kStunSeconds;
  if (platform::CarComponent* c = Component()) c->StunEffect(true);
}

void Car::VertigoTime(double dt) {
  if (m_vertigotime <= 0) return;
  m_vertigotime -= dt;
  if (m_vertigotime > 0) return;
  m_vertigotime = 0;
  if (platform::CarComponent* c = Component()) c->StunEffect(false);
}

std::optional<std::pair<double, double>> Car::ShapeShift() {
  const data::RoleRow* role = Role();
  platform::CarComponent* c = Component();
  if (m_reset || role == nullptr || c == nullptr) return std::nullopt;
  const double duration = role->trans_time.At(m_rolelevel);
  c->Transform(role->model_b, role->trans_atk.At(m_rolelevel), duration, role->t_speed);
  game_.musiclist.PlaySoundKey("battle_t");
  ++m_shapeshift;
  m_battle->SetRoleComic(role->t_ui);
  if (m_isplayer) m_battle->ShapeShiftStart();
  m_shapeshifting = true;
  m_recovertime = 0;
  m_speedchangetime = 0;
  // With both times at zero this call ends a running speed-up at once, including the ratio reset
  // and the HUD read-out; without one it returns immediately.
  SpeedRecover(0);
  return std::make_pair(role->trans_cd_time.At(m_rolelevel), duration);
}

void Car::ShapeShiftEnd() {
  // The HUD's transform read-out is the player's; an AI car's transform must not end it.
  if (m_isplayer) m_battle->ShapeShiftEnd();
  m_shapeshifting = false;
}

void Car::SetCamera(int id) {
  if (!m_isplayer || id == m_cameraid || m_bRaceEnd || m_reverse) return;
  const double second = std::floor(game_.clock.Now());
  // Times are whole seconds: a second change within the same clock second, say at 12.1 and 12.8,
  // uses transition 3 instead of 1.
  const int transition = m_camerachangetime != 0 && m_camerachangetime == second ? 3 : 1;
  m_camerachangetime = second;
  m_cameraid = id;
  if (id == 1) m_camera->ActiveProfile("GameCamera", transition);
  if (id == 2) m_camera->ActiveProfile("GameCamera_acc", transition);
}

void Car::PlayRoleSound(int code) {
  if (code >= 6) return VoiceLine("t");
  if (game_.RandomInt(1, 10) > 5) return;
  switch (code) {
    case 0:
      return VoiceLine("battle_item_4");
    case -1:
      return VoiceLine("battle_item_2");
    case 2:
      return VoiceLine("battle_item_3");
    case 3:
      return VoiceLine("battle_item_1");
    case 4:
      return VoiceLine("battle_item_5");
    case 5:
      return VoiceLine("battle_item_6");
    default:
      return;
  }
}

void Car::CarContactSound() {
  if (game_.RandomInt(1, 2) == 2 && m_isplayer) VoiceLine("battle_bad_1");
}

void Car::FontShow(int id) {
  m_battle->SetFontShow(id);
  SetRoleAnim(2);
  // The sight and the automatic shield are the player's; an AI car's banner must
  // never spend the player's shield.
  if (id == kBannerTargeted && m_isplayer) {
    m_battle->SightAnim();
    if (!game_.race_manager.m_netrace) AutoSafe();
  }
  if (id == kBannerImpact) Trophy(9);
}

void Car::SetRoleAnim(int id) {
  const data::RoleRow* role = Role();
  if (role == nullptr || id < 1 || id > static_cast<int>(role->anim_id.size())) return;
  const int anim = role->anim_id[static_cast<std::size_t>(id - 1)];
  if (anim >= 0)
    if (platform::CarComponent* c = Component()) c->PlayRacerAnim(anim);
  // Entry 0 starts no timer. A negative entry plays nothing but still starts it, so anim_id[0]
  // follows after kRoleAnimSeconds.
  if (anim != 0) {
    m_roleanim = true;
    m_role_anim_time = 0;
  }
}

void Car::RoleAnimTime(double dt) {
  if (!m_roleanim) return;
  m_role_anim_time += dt;
  if (m_role_anim_time < kRoleAnimSeconds) return;
  m_roleanim = false;
  m_role_anim_time = 0;
  const data::RoleRow* role = Role();
  platform::CarComponent* c = Component();
  if (role != nullptr && c != nullptr) c->PlayRacerAnim(role->anim_id[0]);
}

// The parameter grows with speed and stops at 5: a speed of 30 gives about 2.5, and from just
// above 60 it stays at 5.
void Car::SetFlyAni() {
  if (!m_anigraph) return;
  if (platform::CarComponent* c = Component())
    c->SetAnimParam("speed", std::min(c->Speed() * 0.0833, 5.0));
}

void Car::SetMapIcon() {
  const data::RoleRow* role = Role();
  if (role != nullptr && m_maptag != nullptr) m_maptag->SetSymbol(role->battle_point);
}

void Car::HideWheel(bool hide) {
  if (m_type != 2) return;
  if (platform::CarComponent* c = Component()) c->HideWheels(hide);
}

}  // namespace race
