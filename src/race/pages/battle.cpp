/*
 * Runs the race HUD and ties it to the race's state. The constructor connects buttons and named
 * operations to handlers, most of which pass straight on to the parts for items, transform,
 * timers, standing, tutorial and elimination. EventActive prepares those parts in a numbered order
 * for a fresh race, and Update then drives them frame by frame unless the race is paused. Pausing
 * goes through PauseRace and ResumeRace, which keep the HUD's flag and the entity system in step.
 * An elimination race ends from SetCarNum, once the player's car is the last in game_.carlist.
 */
#include "race/pages/battle.hpp"

#include <algorithm>

#include "game.hpp"
#include "race/car.hpp"
#include "race/pages/race_pages.hpp"
#include "ui/control_constants.hpp"
#include "ui/controls/steerbutton.hpp"
#include "ui/pages/shell_pages.hpp"

namespace race {

namespace {

// Developer keys.
constexpr int kKeyBack = ui::kBackKey;
constexpr int kKeyPanel = 53;
constexpr int kKeyRocket = 82;
constexpr int kKeyHit = 84;
constexpr int kKeyBigHit = 49;
constexpr int kKeyFire = 85;
constexpr int kKeyAutoDriver = 86;
constexpr double kHit = 100, kBigHit = 1000;

void ShowNamed(Battle& hud, std::string_view name, bool shown) {
  if (platform::Control* c = hud.Find(name)) c->Show(shown);
}

}  // namespace

// The parts receive a reference to a HUD that is still being built, so their constructors may
// store it but must not use members initialised after them.
Battle::Battle(Game& g)
    : Page(g),
      elimination(g, *this),
      tutorial(g, *this),
      items(g, *this),
      transform(g, *this),
      timers(g, *this),
      standing(g, *this) {
  On("btn_battle_pause", &Battle::Event_Pause);
  On("btn_battle_item_1", &Battle::Event_UseItem);
  On("btn_battle_item_2", &Battle::Event_UseItem);
  On("btn_battle_item_3", &Battle::Event_UseItem);
  On("btn_extra_item", &Battle::Event_UseExtraItem);
  On("smokeeffect", &Battle::Event_ShowItem);
  On("btn_shapeshift", &Battle::Event_ShapeShift);
  On("battle_energy_bar", &Battle::Event_EvergySpeedUp);
  using ui::ArgType;
  using Args = ui::OperationArgs;
  // Each operation lists its argument types, and the lambda reads them by position, so the two
  // must change together. A flag travels as an Int and is compared with 0.
  operations.Add("SetItemNum", {}, [this](const Args&) { SetItemNum(); });
  operations.Add("SetItemBtnIcon", {}, [this](const Args&) { SetItemBtnIcon(); });
  operations.Add("RandonItem", {ArgType::Int}, [this](const Args& a) { RandonItem(a.Int(0)); });
  operations.Add("OpenItemShop", {}, [this](const Args&) { OpenItemShop(); });
  operations.Add("SetGravity", {}, [this](const Args&) { SetGravity(); });
  operations.Add("Event_Pause", {}, [this](const Args&) { Event_Pause(platform::FromCode{}); });
  operations.Add("Event_UseExtraItem", {},
                 [this](const Args&) { Event_UseExtraItem(platform::FromCode{}); });
  operations.Add("Event_UseItem", {ArgType::Int}, [this](const Args& a) {
    Event_UseItem(platform::FromCode{a.Int(0), 0});
  });
  operations.Add("ShapeShiftStart", {}, [this](const Args&) { ShapeShiftStart(); });
  operations.Add("ShapeShiftEnd", {}, [this](const Args&) { ShapeShiftEnd(); });
  operations.Add("SetRoleComic", {ArgType::Text},
                 [this](const Args& a) { SetRoleComic(a.Text(0)); });
  operations.Add("SetNosTime", {ArgType::Text, ArgType::Int},
                 [this](const Args& a) { SetNosTime(a.Text(0), a.Int(1) != 0); });
  operations.Add("ShowRoundTime", {ArgType::Number, ArgType::Int},
                 [this](const Args& a) { ShowRoundTime(a.Number(0), a.Int(1)); });
  operations.Add("SetCarNum", {}, [this](const Args&) { SetCarNum(); });
  operations.Add("SetFontShow", {ArgType::Int}, [this](const Args& a) { SetFontShow(a.Int(0)); });
  operations.Add("SightAnim", {}, [this](const Args&) { SightAnim(); });
}

Car* Battle::PlayerCar() const {
  return game.race_manager.CarOf(m_player);
}

void Battle::SetPlayer(platform::EntityHandle car) {
  m_player = car;
  SetItemNum();
}

// Through::Bridge also pauses the shell; any other value touches only the HUD's flag and the
// scene. ResumeRace undoes the steps in reverse order.
void Battle::PauseRace(Through how) {
  if (how == Through::Bridge) game.bridge.Pause();
  pause_ = true;
  HoldScene();
}

void Battle::ResumeRace(Through how) {
  pause_ = false;
  HoldScene();
  if (how == Through::Bridge) game.bridge.Resume();
}

void Battle::HoldScene() {
  // At once, not at the next frame: what the same press does next (a fire) meets the race
  // as the press left it.
  if (m_isopen) game.entity_system.SetPaused(pause_);
}

platform::Result Battle::EventInit(platform::ControlId) {
  m_panel = game.ui.GetPage("control_panel").Find("slider_panel");
  game.pages.race.control_panel.NumberSliders();
  if (m_panel != nullptr) m_panel->Show(false);
  return 1;
}

platform::Result Battle::EventActive(const platform::Caller&) {
  // In the editor the page opens without touching any race state.
  if (game.ui.InEditor()) return 1;
  RaceManager& rm = game.race_manager;
  // 1. A fresh race: no extra item, no times, new driver name ids.
  static_cast<BattleRace&>(*this) = BattleRace{};
  standing.InitAiName();
  // 2. The level's mode and laps, here and in the race manager, where the race begins
  // now (only the level entity's frame reads that, never this opening).
  m_data = rm.CurrentRow();
  // Without a level row the HUD falls back to an item race with 0 laps. With one, laps are held
  // between 0 and 3, so 5 becomes 3.
  m_mode = m_data != nullptr ? m_data->m_Mode : data::kModeItemRace;
  m_maxround = m_data != nullptr ? std::clamp(m_data->m_maxRound, 0, 3) : 0;
  rm.Begin(m_mode, m_maxround);
  // 3. Steering buttons and displays.
  m_ctrl_left = Control<ui::Steerbutton>("btn_battle_left");
  m_ctrl_right = Control<ui::Steerbutton>("btn_battle_right");
  timers.Collect();
  standing.Collect();
  ShowNamed(*this, "speednum", false);
  // 4. Lap times, markers, item buttons and counts.
  timers.ResetLaps();
  items.Collect();
  SetItemNum();
  // 5. HP bars, markers and names handed to the cars.
  standing.ResetMarkersAndBars();
  standing.HandOut();
  // 6.
  m_isopen = true;
  // 7. No item draw.
  items.ResetDraw();
  // 8.
  if (m_object != nullptr) elimination.Activate(*m_object);
  SetCarNum();
  ShowNamed(*this, "battle_top_bar", m_mode != data::kModeElimination);
  // 9.
  SetItemBtnIcon();
  SetItemNum();
  // This releases the scene as well as the flag, which works only because m_isopen was set above:
  // HoldScene does nothing for a closed HUD.
  ResumeRace(Through::HudOnly);
  // 10.
  if (m_object != nullptr) tutorial.Activate(*m_object);
  transform.Setup();
  // 11.
  standing.HideBanner();
  transform.HideNotices();
  // 12.
  timers.ShowRaceTime();
  SetGravity();
  tutorial.EndActivation();
  // 13.
  transform.ResetGauge();
  ShowNamed(*this, "autosafe", false);
  ShowNamed(*this, "nostime", false);
  standing.SetTarget();
  if (platform::Control* coins = Find("gold_num_b")) coins->SetText("0");
  standing.HideSight();
  // 14. An online race has no item slots and no transform markers.
  ShowNamed(*this, "battle_daoju1", !rm.m_netrace);
  if (rm.m_netrace) transform.HideOnlineMarkers();
  standing.SetCoinIcon();
  return 1;
}

platform::Result Battle::EventDeactive(const platform::Caller&) {
  // Cleared before PauseRace, so HoldScene leaves the entity system alone: closing the HUD sets
  // the pause flag without freezing the scene.
  m_isopen = false;
  PauseRace(Through::HudOnly);
  timers.SendRaceTime();
  return 1;
}

void Battle::Update(double dt) {
  // Steering is read even while paused, since the pause test comes after it. The null test is
  // needed because Steer uses PlayerCar() unchecked.
  if (PlayerCar() != nullptr) Steer();
  if (m_pause) return;
  standing.SpeedDisplay();
  timers.ShowRaceTime();
  transform.CoolDown(dt);
  tutorial.StageTimer(dt);
  transform.TransformTimer(dt);
  transform.Gauge(dt);
  standing.Sight();
  if (!game.race_manager.m_netrace) transform.CrystalMarker();
  standing.Rank();
  standing.MarkersAndBars();
}

// Car::RemoveSelf calls this after erasing itself from the list. With the player and one AI car
// left in an elimination race, losing the AI car brings the size to 1 and opens the rank page; if
// the player's car is the one removed, the front test fails and the race isn't ended here.
void Battle::SetCarNum() {
  standing.SetCarNum();
  RaceManager& rm = game.race_manager;
  if (m_pause || rm.m_mode != data::kModeElimination || game.carlist.size() != 1 ||
      game.carlist.front() != m_player)
    return;
  EndRace("rank");
}

void Battle::Steer() {
  platform::CarComponent* c = PlayerCar()->Component();
  if (c == nullptr) return;
  const bool left = m_ctrl_left != nullptr && m_ctrl_left->IsPress();
  const bool right = m_ctrl_right != nullptr && m_ctrl_right->IsPress();
  // Straight is sent explicitly, so a released button doesn't leave the last direction in force.
  if (!left && !right) c->SetSteering(platform::Steering::Straight);
  // Both held: right is set last and wins.
  for (const auto& [pressed, input] :
       {std::pair{left, platform::Steering::Left}, std::pair{right, platform::Steering::Right}}) {
    if (!pressed) continue;
    c->SetSteering(input);
    tutorial.SteeringPressed();
  }
}

void Battle::SetGravity() {
  // One setting drives both sides: with tilt on, the two buttons are hidden and the car takes tilt
  // steering; with it off, the reverse.
  const bool tilt = game.playerdata.m_gravityctrl == 1;
  for (ui::Steerbutton* button : {m_ctrl_left, m_ctrl_right})
    if (button != nullptr && button->m_object != nullptr) button->m_object->Show(!tilt);
  if (const Car* car = PlayerCar())
    if (platform::CarComponent* c = car->Component()) c->SetTiltSteering(tilt);
}

platform::Result Battle::EventKeyUp(int key) {
  game.log.Print("key " + std::to_string(key));
  Car* car = PlayerCar();
  // Both pointers may be null here, so each case tests the one it uses.
  platform::CarComponent* c = car != nullptr ? car->Component() : nullptr;
  switch (key) {
    case kKeyBack:
      Event_Pause(platform::FromCode{});
      break;
    case kKeyPanel:
      TogglePanel();
      break;
    case kKeyRocket:
      if (c != nullptr) c->FireRocket();
      break;
    case kKeyHit:
      if (car != nullptr) car->CarDamage(kHit);
      break;
    case kKeyBigHit:
      if (car != nullptr) car->CarDamage(kBigHit);
      break;
    case kKeyFire:
      if (c != nullptr) c->FireItem(1);
      break;
    case kKeyAutoDriver:
      if (c != nullptr) c->SetAutopilot(true);
      break;
    default:
      break;
  }
  return 1;
}

void Battle::TogglePanel() {
  if (m_panel == nullptr || m_object == nullptr) return;
  if (m_panel->IsVisible()) {
    m_panel->Show(false);
    // The panel belongs to the control_panel page and is only borrowed as a child of the HUD, so
    // hiding it also detaches it.
    m_panel->RemoveFromParent();
    return;
  }
  m_object->AddChild(*m_panel);
  m_panel->Show(true);
}

int Battle::Event_Pause(const platform::ControlEvent&) {
  // A second press while paused returns 0 before anything happens, so the dialog isn't opened
  // twice.
  if (m_pause) return 0;
  // Captures are dropped first, so a control held at that moment isn't still captured beneath the
  // dialog.
  game.ui.DropAllCaptures();
  PauseRace();
  game.ui.OpenDialog("pause");
  game.musiclist.BtnSound();
  return 1;
}

int Battle::Event_UseItem(const platform::ControlEvent& e) {
  // The three item buttons share this handler, and p0 tells them apart; the Event_UseItem
  // operation puts its Int argument in the same place.
  return items.UseItem(e.p0);
}

int Battle::Event_UseExtraItem(const platform::ControlEvent&) {
  return items.UseExtraItem();
}

int Battle::Event_ShowItem(const platform::ControlEvent&) {
  return items.ShowItem();
}

int Battle::Event_ShapeShift(const platform::ControlEvent&) {
  return transform.ShapeShift();
}

int Battle::Event_EvergySpeedUp(const platform::ControlEvent&) {
  return transform.EvergySpeedUp();
}

platform::Vec2 Battle::ClientSize() const {
  return m_object != nullptr ? m_object->ClientSize() : platform::Vec2{};
}

bool Battle::IsShown() const {
  return m_object != nullptr && m_object->IsVisible();
}

void Battle::EndRace(std::string_view next_page) {
  // The race manager ends the race while the HUD is still open, and the next page opens only after
  // the HUD has closed.
  game.race_manager.RaceEnd();
  CloseSelf();
  game.ui.OpenWindow(next_page);
}

void Battle::OpenTopBarOn(std::string_view first_page) {
  ui::Topbar& topbar = game.pages.shell.topbar;
  // The page name is set before Open, so the top bar already has it when it opens.
  topbar.m_openpagename = std::string(first_page);
  topbar.Open();
}

}  // namespace race
