/*
 * Runs one car's race from frame to frame: timing, lap counting, the finish, delayed resets and
 * the camera after the race. Update does nothing until m_bRaceBegin is set, and m_bRaceEnd then
 * switches it from timing to the camera cycle. Checkpoint counts laps in m_round, which also
 * selects the lap time that Update adds to.
 */
#include "race/car.hpp"

#include <cmath>

#include "game.hpp"

namespace race {

Car::Car(Game& game) : EntityBehaviour(game) {}

const platform::EntityDeclaration& Car::Decl() {
  // Built on the first call and shared by every car, so the returned reference stays valid.
  static const platform::EntityDeclaration decl = [] {
    platform::EntityDeclaration d;
    d.Triggers = std::vector<platform::TriggerDecl>{};
    d.callbacks = platform::kInit | platform::kUpdate;
    return d;
  }();
  return decl;
}

platform::CarComponent* Car::Component() const {
  return game_.entity_system.Car(m_object);
}

void Car::Init(platform::EntityHandle self) {
  EntityBehaviour::Init(self);
  m_bRaceBegin = false;
  m_bRaceEnd = false;
  m_round = 0;
  m_checkpoints = {};
  m_roundtime = {};
  m_uiMgr = &game_.ui;
  m_battle = &game_.race_manager.Events();
  if (const platform::CarComponent* c = Component()) m_isplayer = c->IsPlayer();
  m_camera = &game_.bridge.GetCamera();
  m_useitemtime = 0;
}

double Car::TrophyCount(std::string_view key) const {
  for (std::size_t i = 0; i < kTrophyKeys.size(); ++i)
    if (kTrophyKeys[i] == key) return m_trophy[i];
  return 0;
}

const data::RoleRow* Car::Role() const {
  return game_.tables.exl_role_data.FindById(m_roleid);
}

const data::LevelRow* Car::LevelRow() const {
  return game_.race_manager.CurrentRow();
}

// Adds to the current maximum and refills HP, so a second call would add the bonus again.
void Car::ChangeMaxHp() {
  const data::PowerRow* power = game_.tables.exl_power_info.FindById(m_extra_equip);
  if (power == nullptr || !power->Names("hp_add")) return;
  m_maxhp += power->hp_add;
  m_hp = m_maxhp;
  m_inversemaxhp = 1 / m_maxhp;
}

void Car::Update(double dt) {
  if (!m_bRaceBegin) return;
  const platform::CarComponent* c = Component();
  if (c == nullptr) return;
  if (!m_bRaceEnd) {
    m_racetime += dt;
    const int lap = m_round + 1;
    // m_round counts finished laps: at 0 the time goes to slot 0. Laps after the third add only to
    // m_racetime.
    if (lap <= 3) m_roundtime[static_cast<std::size_t>(lap - 1)] += dt;
    if (!c->IsHidden() && !game_.race_manager.m_aiatkstop) AiItemCD(dt);
  } else {
    AfterRaceCamera(dt);
  }
  // A hidden car's clock still runs, but a pending reset waits until it is shown.
  if (c->IsHidden()) return;
  ResetTimer(dt);
  SpeedRecover(dt);
  SetFlyAni();
  HpAnim(dt);
  VertigoTime(dt);
  RoleAnimTime(dt);
  Imprint(dt);
}

void Car::Checkpoint(int id) {
  if (m_bRaceEnd || id < 1 || id > 3) return;
  // A checkpoint counts only after all lower ones, so entering 3 before 2 is ignored.
  for (int before = 1; before < id; ++before)
    if (!m_checkpoints[static_cast<std::size_t>(before - 1)]) return;
  m_checkpoints[static_cast<std::size_t>(id - 1)] = true;
  if (id != 1) return;

  RaceManager& rm = game_.race_manager;
  if (m_checkpoints[1] && m_checkpoints[2]) {
    ++m_round;
    // Checkpoint 1 stays set, since the crossing that ends a lap also starts the next.
    m_checkpoints[1] = m_checkpoints[2] = false;
    if (rm.m_maxround != 0 && m_round == rm.m_maxround) {
      m_bRaceEnd = true;
      m_finalranking = rm.PlaceOf(m_object);
      rm.m_endcarlist.push_back(m_object);
      std::erase(rm.m_begincarlist, m_object);
    }
  }
  if (m_isplayer) {
    game_.log.Print("round " + std::to_string(m_round));
    if (m_round >= 1 && m_round <= 3)
      m_battle->ShowRoundTime(m_roundtime[static_cast<std::size_t>(m_round - 1)], m_round);
  }
  if (m_round == 0)
    if (const platform::CarComponent* c = Component()) {
      const double progress = c->RaceProgress();
      // Keeps only the fraction of a lap: 2.25 gives 0.25.
      m_battle->RaceProgressBegin(progress - std::floor(progress));
    }
}

void Car::AfterRaceCamera(double dt) {
  if (!m_isplayer) return;
  m_cameratime += dt;
  if (m_cameratime <= 8) return;
  const int id = game_.RandomInt(1, static_cast<int>(CameraType.size()));
  // A repeated draw leaves the timer above 8, so the next frame draws again.
  if (id == m_cameraid) return;
  m_camera->ActiveProfile(CameraType[static_cast<std::size_t>(id - 1)], 2);
  m_cameraid = id;
  m_cameratime = 0;
}

void Car::ResetTimer(double dt) {
  if (!m_reset) return;
  m_resettime += dt;
  if (m_resettime < 1) return;
  if (platform::CarComponent* c = Component()) {
    c->SetPosition(m_resetpos);
    c->SetForward(m_resetforward);
    c->Adjust();
  }
  // Cleared even when the component is gone, so the request does not linger.
  m_resettime = 0;
  m_reset = false;
}

void Car::Eliminate() {
  m_bRaceEnd = true;
  if (platform::CarComponent* c = Component()) c->ActiveObject(false);
}

}  // namespace race
