/*
 * Carries a race scene from loading to the start signal. Init registers the camera profiles and
 * the first Update opens the story, after which StartEventGraph runs the graph that belongs to the
 * start layout. Events then come back through Input: the cars are created, three camera steps run
 * with the countdown, and Event_RaceBegin releases the cars and opens the HUD. The steps share
 * game_.carlist and the race manager's layout number, so the cars must exist before the camera
 * steps walk the list.
 */
#include "race/level.hpp"

#include "game.hpp"
#include "race/car.hpp"

namespace race {

namespace {

// GameCamera and GameCamera_acc, the two profiles Car::SetCamera switches between, differ only in
// pos_z, -4 against -8; the springs and damping are shared.
platform::CameraProfile Drag(std::string name, double pos_z, double pos_y = 4.5) {
  return {std::move(name),
          "DragProfile",
          {{"pos_offset", {0, pos_y, pos_z}},
           {"focus_offset", {0, 2, 3}},
           {"pos_spring_param", {0.25, 0.15}},
           {"focus_spring_param", {0.2, 0.15}},
           {"damping_param", {0.12, 0.15}}},
          {},
          {},
          {}};
}

platform::CameraProfile Fixed(std::string name, double x, double y, double z) {
  return {std::move(name),
          "FixedLocalOffsetProfile",
          {{"pos_offset", {x, y, z}}, {"focus_offset", {0, 1, 0}}},
          {},
          {},
          {}};
}

platform::CameraProfile Pov(std::string name, double x, double y, double z) {
  return {std::move(name), "POVProfile", {{"pos_offset", {x, y, z}}}, {}, {}, {}};
}

// The number builds all three names, so 3 gives CameraSpline3 with camera3_pos and camera3_target.
// The profile name has to match the entries of m_startcamera, which use 1 to 5.
platform::CameraProfile Spline(int n) {
  const std::string id = std::to_string(n);
  return {"CameraSpline" + id,
          "SplineProfile",
          {},
          {{"time", 20}},
          {{"spline_pos", "camera" + id + "_pos"}, {"spline_target", "camera" + id + "_target"}},
          {}};
}

platform::CameraProfileTable MakeProfiles() {
  platform::CameraProfileTable t;
  t.profiles = {Drag("GameCamera", -4),
                Drag("GameCamera_acc", -8),
                Drag("GameCamera_acc_2", -8),
                Drag("GameCamera_on_circle", -10.5, 5.5),
                {"GameFrozen", "FixedPositionProfile", {}, {}, {}, {{"auto_update", true}}},
                Fixed("CameraLeftBack", -5, 3, -5),
                Fixed("CameraLeftFront", -5, 3, 5),
                Fixed("CameraRightFront", 5, 3, 5),
                Fixed("CameraFrontToCar", 0, 2, 7),
                Fixed("CameraRightBack", 5, 3, -5),
                Pov("CameraLeft", -3, 1, -1),
                Pov("CameraRight", -3, 1, 0.5)};
  for (int n = 1; n <= 5; ++n)
    t.profiles.push_back(Spline(n));
  return t;
}

constexpr int kOutputs = 8;

platform::EntityDeclaration MakeDecl() {
  using platform::PortKind;
  platform::EntityDeclaration d;
  d.type = "Trigger";
  d.Properties = std::vector<platform::PropertyDecl>{{"Skybox", std::string()}};
  d.Editor = {"Editor/texture/area.dds", "", "", 1};
  platform::EventsDecl e;
  // The second text of each entry is the method name that Input compares against, so a rename has
  // to be made in both places. GameStart and RaceBegin share one method.
  e.Inputs = {{"Init", "Event_Init", PortKind::Any},
              {"GameStart", "Event_GameStart", PortKind::Any},
              {"Start_camera_1", "Event_start_camera_1", PortKind::Any},
              {"Start_camera_2", "Event_start_camera_2", PortKind::Any},
              {"Start_camera_3", "Event_start_camera_3", PortKind::Any},
              {"RaceBegin", "Event_GameStart", PortKind::Any},
              {"SetCameraTarget", "Event_SetCamera", PortKind::Any},
              {"ShowStory", "Event_Story", PortKind::Any}};
  e.Outputs.push_back({"Event_CreatePlayer", PortKind::Int});
  // With kOutputs at 8 this declares Event_CreateAI1 to Event_CreateAI7 beside the player's
  // output. Event_Init builds the same names when it fires them.
  for (int i = 1; i < kOutputs; ++i)
    e.Outputs.push_back({"Event_CreateAI" + std::to_string(i), PortKind::Int});
  d.Events = std::move(e);
  d.callbacks = platform::kInit | platform::kUpdate;
  return d;
}

}  // namespace

const platform::CameraProfileTable& CameraProfiles() {
  static const platform::CameraProfileTable table = MakeProfiles();
  return table;
}

const platform::EntityDeclaration& Level::Decl() {
  static const platform::EntityDeclaration decl = MakeDecl();
  return decl;
}

void Level::Init(platform::EntityHandle self) {
  EntityBehaviour::Init(self);
  m_bLevelStarted = false;
  game_.race_manager.SetInstancing(*this);
  // In the editor m_camera and m_battle stay null, which is why later code tests them before use.
  if (game_.entity_system.IsEditor()) return;
  m_camera = &game_.bridge.GetCamera();
  m_camera->AddProfiles(CameraProfiles());
  m_camera->FreezeCamera(false);
  m_uiMgr = &game_.ui;
  m_battle = &game_.race_manager.Events();
}

void Level::Update(double dt) {
  // The trigger count serves as a once-only flag: the story opens on the first frame and not
  // again.
  if (m_iTriggerCount == 0) {
    Event_Story();
    m_iTriggerCount = 1;
  }
  const RaceManager& rm = game_.race_manager;
  if (rm.m_begin && rm.m_mode == data::kModeElimination && m_battle != nullptr)
    m_battle->EliminateTime(dt);
}

void Level::Input(std::string_view method, const platform::PortValue& value) {
  if (method == "Event_Init") return Event_Init(value);
  if (method == "Event_GameStart") return Event_GameStart(value);
  if (method == "Event_start_camera_1") return Event_start_camera_1();
  if (method == "Event_start_camera_2") return Event_start_camera_2();
  if (method == "Event_start_camera_3") return Event_start_camera_3();
  if (method == "Event_SetCamera") return Event_SetCamera();
  if (method == "Event_Story") return Event_Story();
  EntityBehaviour::Input(method, value);
}

void Level::StartEventGraph() {
  const int layout = game_.race_manager.m_levelenableid;
  // Layouts count from 1, so layout 2 reads index 1, level2.xml. A number outside the table is
  // logged and starts nothing, whereas StartCamera clamps it.
  if (layout < 1 || layout > static_cast<int>(m_eventgraphs.size())) {
    game_.log.Print("no event graph for start layout " + std::to_string(layout));
    return;
  }
  const std::string_view graph = m_eventgraphs[static_cast<std::size_t>(layout - 1)];
  if (!game_.entity_system.StartEventGraph(graph))
    game_.log.Print("event graph " + std::string(graph) + " did not start");
}

void Level::Event_Init(const platform::PortValue&) {
  game_.entity_system.FireOutput(m_object, "Event_CreatePlayer", 0);
  const data::LevelRow* row = game_.race_manager.CurrentRow();
  // The limit matches the declared outputs: a row asking for 9 AI cars gets 7, and without a row
  // only the player's car is created.
  const int count = row != nullptr ? std::clamp(row->m_aiCount, 0, kOutputs - 1) : 0;
  for (int i = 1; i <= count; ++i)
    game_.entity_system.FireOutput(m_object, "Event_CreateAI" + std::to_string(i), i);
}

std::string_view Level::StartCamera(std::size_t n) const {
  // A layout of 0 is read as 1. For layout 3, n = 2 gives CameraSpline5; the first two shots are
  // the same in every layout.
  const int layout = std::clamp(game_.race_manager.m_levelenableid, 1, 3);
  return m_startcamera[static_cast<std::size_t>(layout - 1)][n];
}

void Level::Countdown(int n) {
  if (game_.ui.IsOpen("countdown")) game_.race_manager.Events().Countdown(n);
}

void Level::Event_start_camera_1() {
  for (platform::EntityHandle car : game_.carlist)
    if (platform::CarComponent* c = game_.entity_system.Car(car)) c->Start();
  if (m_camera != nullptr) m_camera->ActiveProfile(StartCamera(0), 0);
  game_.ui.OpenWindow("scene_name");
  game_.race_manager.Events().LoadingDone();
}

void Level::Event_start_camera_2() {
  if (m_camera != nullptr) m_camera->ActiveProfile(StartCamera(1), 0);
  if (game_.ui.IsOpen("scene_name")) game_.ui.Close(game_.ui.GetPage("scene_name"));
  // The page must be open before the next call, because Countdown ignores a number while the page
  // is closed.
  game_.ui.OpenWindow("countdown");
  Countdown(3);
}

void Level::Event_start_camera_3() {
  if (m_camera != nullptr) m_camera->ActiveProfile(StartCamera(2), 0);
  Countdown(2);
}

void Level::Event_SetCamera() {
  for (platform::EntityHandle car : game_.carlist) {
    Car* behaviour = game_.race_manager.CarOf(car);
    platform::CarComponent* c = game_.entity_system.Car(car);
    if (behaviour == nullptr || c == nullptr) continue;
    c->StandOnGround(behaviour->m_battle_hight);
    if (behaviour->m_isplayer && m_camera != nullptr) {
      // Old targets go first, so the camera is left following the player's car alone.
      m_camera->ClearTarget();
      m_camera->AddTarget(car);
      m_camera->ActiveProfile("GameCamera", 0);
    }
  }
  Countdown(1);
}

void Level::Event_GameStart(const platform::PortValue&) {
  Event_RaceBegin();
}

void Level::Event_RaceBegin() {
  // The event graph may fire both GameStart and RaceBegin; the race begins once.
  if (m_bLevelStarted) return;
  RaceManager& rm = game_.race_manager;
  for (platform::EntityHandle car : game_.carlist) {
    platform::CarComponent* c = game_.entity_system.Car(car);
    if (c == nullptr) continue;
    c->EngineOn();
    c->StartRace();
    if (Car* behaviour = rm.CarOf(car)) {
      c->StandOnGround(behaviour->m_battle_hight);
      behaviour->m_bRaceBegin = true;
    }
  }
  game_.musiclist.PlaySoundKey("battle_ui_green_light");
  rm.m_endcarlist.clear();
  // Activating the HUD resets its race state and passes mode and laps to the race manager, so this
  // comes after the cars have been set going.
  game_.ui.OpenWindow("battle");
  if (game_.ui.IsOpen("countdown")) game_.ui.Close(game_.ui.GetPage("countdown"));
  m_bLevelStarted = true;
  // Only main levels from 1 up to, but not including, kDailyMain are marked in the saved records.
  if (rm.m_main_level > 0 && rm.m_main_level < data::kDailyMain) {
    if (state::LevelRecord* record = game_.GameLevel.Find(rm.m_main_level, rm.m_secondary_level))
      record->first = 1;
    game_.bridge.Save();
  }
}

void Level::Event_Story() {
  game_.race_manager.Events().Dialogue(*this);
}

}  // namespace race
