/*
 * Races simple logging behaviours on a real scene in the headless host, so that a test can check
 * the order and content of the engine's calls. SceneFixture registers factories under the scene's
 * behaviour names, and the objects they make write into its log and order lists. A started event
 * graph sends Init to the level, whose outputs go along the graph's wires to the start points,
 * which create, tune and name the cars. Only after that can the race-begin input start their
 * engines, because it walks the cars that exist at that moment. SquareScene builds a small track
 * as JSON for tests that need no city.
 */
#pragma once
// Small behaviours that stand in for the race's own in host tests, and a fixture
// that races them on a scene.

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game.hpp"
#include "host/entity_world.hpp"
#include "platform/car_component.hpp"
#include "race/entity_behaviour.hpp"
#include "support/game_fixture.hpp"

namespace testing_support {

// Every call the test behaviours saw, as "entity what other".
using EventLog = std::vector<std::string>;

// Copies the name into a string of its own, so a log entry stays readable after its entity is
// removed.
inline std::string NameOf(Game& game, platform::EntityHandle e) {
  return std::string(game.entity_system.Name(e));
}

// An area trigger: logs enter, leave and wipe-out, answers 1 while enabled.
class TestArea : public race::EntityBehaviour {
 public:
  TestArea(Game& game, EventLog& log) : EntityBehaviour(game), log_(log) {}
  const platform::EntityDeclaration& Declaration() const override {
    // One static declaration serves all instances, so it must hold nothing that differs between
    // entities. The last list in the events ties the names Enter, Leave and WipeOut to the Event_
    // methods below.
    static const platform::EntityDeclaration d{
        "Trigger",
        std::vector<platform::PropertyDecl>{{"bEnable", true}, {"factor", 0.2}},
        {},
        platform::EventsDecl{
            {{"Disable", "Event_Disable", platform::PortKind::Any},
             {"Enable", "Event_Enable", platform::PortKind::Any}},
            {{"Enter", platform::PortKind::Entity}},
            {{"Enter", "Event_Enter"}, {"Leave", "Event_Leave"}, {"WipeOut", "Event_WipeOut"}}},
        std::nullopt,
        platform::kInit};
    return d;
  }
  // A disabled area answers 0 and leaves no trace: no log line and no output. When enabled, it
  // logs before firing, so its own line stands ahead of any that the receivers of the output add.
  int Event_Enter(platform::EntityHandle other, double, double) override {
    if (!AreaEnabled()) return 0;
    log_.push_back(NameOf(game_, m_object) + " enter " + NameOf(game_, other));
    m_entitySys->FireOutput(m_object, "Enter", other);
    return 1;
  }
  int Event_Leave(platform::EntityHandle other, double, double) override {
    if (!AreaEnabled()) return 0;
    log_.push_back(NameOf(game_, m_object) + " leave " + NameOf(game_, other));
    return 1;
  }
  // Does not ask AreaEnabled, unlike enter and leave, so a wipe-out is logged and answered with 1
  // in a disabled area too.
  int Event_WipeOut(platform::EntityHandle other, double, double) override {
    log_.push_back(NameOf(game_, m_object) + " wipeout " + NameOf(game_, other));
    return 1;
  }

 private:
  EventLog& log_;
};

// A pick-up: touched by cars, asks for a collision, pays in its collision callback and
// goes for good.
class TestPickup : public race::EntityBehaviour {
 public:
  TestPickup(Game& game, EventLog& log) : EntityBehaviour(game), log_(log) {}
  const platform::EntityDeclaration& Declaration() const override {
    // The flags match the callbacks handled here, Enter and CollisionCallBack, besides the
    // inherited Init.
    static const platform::EntityDeclaration d{
        "Trigger",    std::nullopt,
        {},           std::nullopt,
        std::nullopt, platform::kInit | platform::kEnter | platform::kCollisionCallBack};
    return d;
  }
  // Only asks for the collision. The pick-up stays in the scene until CollisionCallBack, so a
  // "touch" line without a "collected" line shows that the request was not answered.
  void Enter(platform::EntityHandle other) override {
    log_.push_back(NameOf(game_, m_object) + " touch " + NameOf(game_, other));
    m_entitySys->Collide(m_object, other);
  }
  // Logs first and removes last, so both names are read while the pick-up is still in place.
  void CollisionCallBack(platform::EntityHandle other) override {
    log_.push_back(NameOf(game_, m_object) + " collected " + NameOf(game_, other));
    m_entitySys->RemoveGameUnit(m_object, "GeomEntity");
  }

 private:
  EventLog& log_;
};

// An obstacle whose animation marks switch it on and off.
class TestGlove : public race::EntityBehaviour {
 public:
  TestGlove(Game& game, EventLog& log) : EntityBehaviour(game), log_(log) {}
  const platform::EntityDeclaration& Declaration() const override {
    // Maps animation marks to method names: the mark startactive arrives in Trigger as
    // "AnimStart", and endactive as "AnimEnd".
    static const platform::EntityDeclaration d{
        "Trigger",
        std::vector<platform::PropertyDecl>{},
        {},
        platform::EventsDecl{},
        std::vector<platform::TriggerDecl>{{"startactive", "AnimStart"}, {"endactive", "AnimEnd"}},
        platform::kInit | platform::kEnter};
    return d;
  }
  void Trigger(std::string_view method) override {
    log_.push_back(NameOf(game_, m_object) + " " + std::string(method));
    // Any method other than "AnimStart" switches the glove off, so a further mark added to the
    // declaration would do so as well unless it is handled here.
    m_bActive = method == "AnimStart";
  }
  // The flag is tested only at the moment of the call. A touch while the glove is off is neither
  // logged nor remembered, so a later AnimStart does not make up for it.
  void Enter(platform::EntityHandle other) override {
    if (m_bActive) m_entitySys->Collide(m_object, other);
  }
  bool m_bActive = false;

 private:
  EventLog& log_;
};

// A projectile: hits what it touches for 25 and goes.
class TestMissile : public race::EntityBehaviour {
 public:
  TestMissile(Game& game, EventLog& log) : EntityBehaviour(game), log_(log) {}
  const platform::EntityDeclaration& Declaration() const override {
    static const platform::EntityDeclaration d{
        "Trigger",    std::nullopt, {},
        std::nullopt, std::nullopt, platform::kInit | platform::kEnter | platform::kSetDamage};
    return d;
  }
  // The log line says "missile" whatever the entity's name is, so a "tuoluo", which is registered
  // with this class too, reads the same. The collision is requested before the removal, while the
  // missile is still a game unit.
  void Enter(platform::EntityHandle other) override {
    log_.push_back("missile touch " + NameOf(game_, other));
    m_entitySys->Collide(m_object, other);
    m_entitySys->RemoveGameUnit(m_object, "GeomEntity");
  }
  // The 25 is set on the missile's own handle, not on that of the car it hits.
  void SetDamage() override { m_entitySys->SetDamage(m_object, 25); }

 private:
  EventLog& log_;
};

// What a stand-in car behaviour declares: no properties or ports, Init and Update.
inline const platform::EntityDeclaration& StandInCarDeclaration() {
  // Shared by TestCar and by FakeRacer in the track fixture, so a change reaches both. Both read
  // their player flag in Init and do their timekeeping in Update, hence the two flags.
  static const platform::EntityDeclaration d{"",
                                             std::nullopt,
                                             {},
                                             std::nullopt,
                                             std::vector<platform::TriggerDecl>{},
                                             platform::kInit | platform::kUpdate};
  return d;
}

// The car: logs the car component's callbacks and counts its updates.
class TestCar : public race::EntityBehaviour, public platform::CarScript {
 public:
  // Two lists are kept apart because order gains a line at each update and would bury the events
  // in log.
  TestCar(Game& game, EventLog& log, EventLog& order)
      : EntityBehaviour(game), log_(log), order_(order) {}
  const platform::EntityDeclaration& Declaration() const override {
    return StandInCarDeclaration();
  }
  void Init(platform::EntityHandle self) override {
    EntityBehaviour::Init(self);
    // The car component is used unchecked, so it must exist before Init runs. The flag is a copy
    // taken once and does not follow later changes.
    m_isplayer = m_entitySys->Car(self)->IsPlayer();
  }
  void Update(double dt) override {
    ++updates;
    order_.push_back(NameOf(game_, m_object));
    time += dt;
  }
  platform::CarScript* AsCarScript() override { return this; }
  // The full damage comes off hp, but the log shows whole numbers: 12.7 is logged as 12. There is
  // no floor, so a fifth hit of 25 takes hp from 0 to -25. The " by player" suffix needs
  // Killedbyplayer(true) before this call, and stays on later hits until the flag is cleared.
  void CarDamage(double damage) override {
    hp -= damage;
    log_.push_back(NameOf(game_, m_object) + " damage " + std::to_string(static_cast<int>(damage)) +
                   (killed_by_player ? " by player" : ""));
  }
  void Killedbyplayer(bool flag) override { killed_by_player = flag; }
  // Adds up the seconds requested, so 2 and then 3 give 5. Nothing counts them down here.
  void SetSpeedChange(double seconds) override { speed_change += seconds; }
  void Vertigo() override { log_.push_back(NameOf(game_, m_object) + " vertigo"); }
  void FontShow(int id) override {
    log_.push_back(NameOf(game_, m_object) + " font " + std::to_string(id));
  }
  void CarContactSound() override { ++contacts; }
  void Achive(int item) override { achieved.push_back(item); }
  void ShapeShiftEnd() override { log_.push_back(NameOf(game_, m_object) + " shapeshift end"); }

  bool m_isplayer = false;
  bool killed_by_player = false;
  int updates = 0, contacts = 0;
  double hp = 100, time = 0, speed_change = 0;
  std::vector<int> achieved;

 private:
  EventLog& log_;
  EventLog& order_;
};

// The physics a start point gives a car in these tests: wheel speed and power per slot.
struct TestCarTuning {
  // Sets both the wheel's angular limit and the base maximum wheel speed in TestStartpoint::Input,
  // so the two start out equal.
  double wheel = 90;
  double power = 780;
  double turn = 0.23;
};

// A start point: makes the car of the slot it is sent and stands it on its own spot.
class TestStartpoint : public race::EntityBehaviour {
 public:
  // Keeps a reference to the tunings, not a copy: the vector must outlive the start point, and a
  // test may edit it until the car is made.
  TestStartpoint(Game& game, EventLog& log, const std::vector<TestCarTuning>& tunings)
      : EntityBehaviour(game), log_(log), tunings_(tunings) {}
  const platform::EntityDeclaration& Declaration() const override {
    static const platform::EntityDeclaration d{
        "Trigger",
        std::nullopt,
        {"", "obj/kadingche/kadingche.zdo", "", 0},
        platform::EventsDecl{
            {{"CreateAI", "Event_CreateAI", platform::PortKind::Int},
             {"CreatePlayer", "Event_CreatePlayer", platform::PortKind::Int}},
            {{"CreateAI", platform::PortKind::Int}, {"CreatePlayer", platform::PortKind::Int}},
            {}},
        std::nullopt,
        platform::kInit};
    return d;
  }
  // The value is the slot number and the method chooses the role: "Event_CreatePlayer" makes the
  // player, anything else an AI car. Slot 0 sent to start_0 for the player logs "start_0
  // Event_CreatePlayer 0".
  void Input(std::string_view method, const platform::PortValue& value) override {
    const int slot = platform::PortInt(value);
    const bool player = method == "Event_CreatePlayer";
    log_.push_back(NameOf(game_, m_object) + " " + std::string(method) + " " +
                   std::to_string(slot));
    const platform::EntityHandle car = m_entitySys->CreateCar(player);
    platform::CarComponent& c = *m_entitySys->Car(car);
    // The cast turns a negative slot into a huge number, so one comparison covers both ends: with
    // eight tunings, slots -1 and 8 both get the defaults.
    const TestCarTuning tuning = static_cast<std::size_t>(slot) < tunings_.size()
                                     ? tunings_[static_cast<std::size_t>(slot)]
                                     : TestCarTuning{};
    c.SetPhysicsParam(platform::WHEEL_MAX_ANGULAR, tuning.wheel);
    c.SetBaseMaxWheelSpeed(tuning.wheel);
    c.SetPhysicsParam(platform::POWER_INCREMENT, tuning.power);
    c.SetPhysicsParam(platform::TURN_MAX, tuning.turn);
    c.SetPosition(m_entitySys->Position(m_object));
    c.SetForward(m_entitySys->Forward(m_object));
    // Tests find cars by these names. The player is "Player" whatever its slot, while AI slot 3
    // becomes "AI3", so two AI cars sent the same slot would share a name. The unit group on the
    // next line carries no number.
    m_entitySys->SetName(car, player ? "Player" : "AI" + std::to_string(slot));
    m_entitySys->AddGameUnit(car, player ? "Player" : "AI");
  }

 private:
  EventLog& log_;
  const std::vector<TestCarTuning>& tunings_;
};

// The level: fires the car-creation outputs and starts the cars at race begin.
class TestLevel : public race::EntityBehaviour {
 public:
  TestLevel(Game& game, EventLog& log, EventLog& order, int ai_count)
      : EntityBehaviour(game), log_(log), order_(order), ai_count_(ai_count) {}
  const platform::EntityDeclaration& Declaration() const override {
    // GameStart and RaceBegin both lead to "Event_GameStart", so a graph may use either port to
    // start the cars.
    static const platform::EntityDeclaration d{
        "Trigger",
        std::vector<platform::PropertyDecl>{{"Skybox", std::string()}},
        {"", "", "", 1},
        platform::EventsDecl{{{"Init", "Event_Init", platform::PortKind::Any},
                              {"Start_camera_1", "Event_start_camera_1", platform::PortKind::Any},
                              {"Start_camera_2", "Event_start_camera_2", platform::PortKind::Any},
                              {"Start_camera_3", "Event_start_camera_3", platform::PortKind::Any},
                              {"SetCameraTarget", "Event_SetCamera", platform::PortKind::Any},
                              {"GameStart", "Event_GameStart", platform::PortKind::Any},
                              {"RaceBegin", "Event_GameStart", platform::PortKind::Any}},
                             {{"Event_CreatePlayer", platform::PortKind::Int}},
                             {}},
        std::nullopt,
        platform::kInit | platform::kUpdate};
    return d;
  }
  // Adds a fixed entry, so a test can see where the level's update falls among those of the cars.
  void Update(double) override { order_.push_back("level"); }
  // Every input is logged, but only two are acted on; the camera ports just leave their line.
  void Input(std::string_view method, const platform::PortValue&) override {
    log_.push_back("level " + std::string(method));
    if (method == "Event_Init") {
      // The player takes slot 0 and the AI cars take 1 to ai_count_. The default of 7 fires
      // Event_CreateAI1 to Event_CreateAI7 and so fills eight slots. An output makes a car only if
      // the graph wires it: the square track wires just the first AI.
      m_entitySys->FireOutput(m_object, "Event_CreatePlayer", 0);
      for (int i = 1; i <= ai_count_; ++i)
        m_entitySys->FireOutput(m_object, "Event_CreateAI" + std::to_string(i), i);
    }
    if (method == "Event_GameStart") {
      // The car list belongs to the host's world, not to the interface behind m_entitySys. Casting
      // to a reference throws std::bad_cast if another entity system is in use.
      auto& world = dynamic_cast<host::EntityWorld&>(*m_entitySys);
      // Covers only cars already made, so Init must come before this input; a car created later is
      // not started.
      for (platform::EntityHandle car : world.cars()) {
        m_entitySys->Car(car)->EngineOn();
        m_entitySys->Car(car)->StartRace();
      }
    }
  }

 private:
  EventLog& log_;
  EventLog& order_;
  int ai_count_;
};

// A game on the host with the test behaviours registered.
class SceneFixture : public GameFixture {
 public:
  explicit SceneFixture(int ai_count = 7) : ai_count_(ai_count) { Register(); }

  // The entries live in the current Game and capture a reference to it. Restart() replaces that
  // Game, so a test that restarts must call this again before loading a scene. The factories also
  // capture the fixture, whose lists are destroyed before the game in the base class, so
  // behaviours must not log from a destructor.
  void Register() {
    auto& r = game().entity_behaviours;
    Game& g = game();
    for (const char* area : {"checkpoint", "crossroad", "branchroad", "reversepath", "resetarea",
                             "flying", "reducer", "test_area"})
      r.Register(area, [&g, this] { return std::make_unique<TestArea>(g, log); });
    for (const char* pickup : {"gold", "item_box", "acc", "hammer", "test_pickup"})
      r.Register(pickup, [&g, this] { return std::make_unique<TestPickup>(g, log); });
    r.Register("boxingglove", [&g, this] { return std::make_unique<TestGlove>(g, log); });
    r.Register("missile", [&g, this] { return std::make_unique<TestMissile>(g, log); });
    r.Register("tuoluo", [&g, this] { return std::make_unique<TestMissile>(g, log); });
    r.Register("car", [&g, this] { return std::make_unique<TestCar>(g, log, order); });
    r.Register("startpoint",
               [&g, this] { return std::make_unique<TestStartpoint>(g, log, tunings); });
    r.Register("level",
               [&g, this] { return std::make_unique<TestLevel>(g, log, order, ai_count_); });
  }

  host::EntityWorld& world() { return host().world(); }

  // The city names both folder and file: "square" loads scene/levels/square/square.lv.
  bool Load(std::string_view city) {
    return host().LoadScene("scene/levels/" + std::string(city) + "/" + std::string(city) + ".lv");
  }
  // Loads a scene written by the test.
  void LoadJson(const nlohmann::json& scene) {
    const auto file = dir() / "scene.json";
    // The unnamed stream is closed at the end of this statement, so the whole text is on disk
    // before the next line reads it. A second call overwrites the file.
    std::ofstream(file) << scene.dump();
    world().Load(host::LoadTrackScene(file));
  }

  void Frames(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i)
      host().Frame(dt);
  }
  // Starts layout 1's graph and runs until every car races.
  void StartRace(std::string_view graph = "eventgraph/level.xml") {
    world().StartEventGraph(graph);
    // Runs 420 frames of 1/60 s, or 7 s of game time. A graph that begins the race later than that
    // needs further Frames before its cars move.
    Frames(60 * 7);
  }

  platform::EntityHandle Named(std::string_view name) { return world().Find(name); }
  // The result is dereferenced unchecked, so the car must already have been made by the graph. The
  // same holds for CarScriptOf, which also needs the car to run TestCar.
  host::CarModel& CarOf(std::string_view name) { return *world().CarModelOf(Named(name)); }
  TestCar& CarScriptOf(std::string_view name) {
    return *race::BehaviourOf<TestCar>(game().entity_system, Named(name));
  }

  EventLog log;
  EventLog order;  // Update calls, by entity name
  // Eight default entries, for slots 0 to 7, so a test can assign by index. Changes must come
  // before the graph creates the cars, since each start point applies its tuning once.
  std::vector<TestCarTuning> tunings = std::vector<TestCarTuning>(8);

 private:
  int ai_count_;
};

// A small closed square track of 400 m, with one start layout repeated three times.
inline nlohmann::json SquareScene() {
  // A brace list becomes a JSON object when all its items are pairs headed by a string, and an
  // array otherwise; hence the extra braces around wires and steps. RaceBegin must stay the last
  // step, because SquareWith erases the last one to keep the cars on the grid.
  nlohmann::json layout_graph = {
      {"wires",
       {{{"from", "level.Event_CreatePlayer"}, {"to", "start_0.CreatePlayer"}},
        {{"from", "level.Event_CreateAI1"}, {"to", "start_1.CreateAI"}}}},
      {"sequence",
       {{{"delay", 0}, {"port", "level.Init"}}, {{"delay", 1}, {"port", "level.RaceBegin"}}}}};
  nlohmann::json entities = nlohmann::json::array();
  entities.push_back({{"name", "level"}, {"behaviour", "level"}});
  // On the 400 m loop, 390 puts the player 10 m before the track's first point and 380 puts the AI
  // 20 m before it, on opposite sides of the centre. Both therefore pass that point soon after the
  // start.
  entities.push_back({{"name", "start_0"}, {"behaviour", "startpoint"}, {"at", 390}, {"lane", -2}});
  entities.push_back({{"name", "start_1"}, {"behaviour", "startpoint"}, {"at", 380}, {"lane", 2}});
  for (int id = 1; id <= 3; ++id) {
    // Keeps names unique across the three copies: layout 1 has "finish" and "cp1", layout 2 has
    // "l2finish" and "l2cp1". The levelenableid property ties each copy to its layout.
    const std::string prefix = id == 1 ? "" : "l" + std::to_string(id);
    entities.push_back({{"name", prefix + "finish"},
                        {"behaviour", "finish_line"},
                        {"properties", {{"levelenableid", id}}}});
    // The checkpoints stand at 1, 131 and 261 m, so the first comes just after the track's first
    // point.
    for (int cp = 1; cp <= 3; ++cp)
      entities.push_back({{"name", prefix + "cp" + std::to_string(cp)},
                          {"behaviour", "checkpoint"},
                          {"at", 1 + (cp - 1) * 130},
                          {"length", 3},
                          {"properties", {{"id", cp}, {"levelenableid", id}}}});
  }
  nlohmann::json layouts = nlohmann::json::array();
  // The layouts differ only in id; they share the graph and both start points, so the cars line up
  // alike in all three.
  for (int id = 1; id <= 3; ++id)
    layouts.push_back({{"id", id},
                       {"eventgraph", "eventgraph/level.xml"},
                       {"startpoints", {"start_0", "start_1"}}});
  // Four corners 100 m apart give the 400 m only with the closing side from the last point back to
  // the first, which is where the start points lie.
  return {
      {"scene", "scene/levels/square/square.lv"},
      {"paths",
       {{"Railway_path",
         {{"kind", "main"}, {"points", {{0, 0, 0}, {100, 0, 0}, {100, 0, 100}, {0, 0, 100}}}}}}},
      {"entities", entities},
      {"eventgraphs", {{"eventgraph/level.xml", layout_graph}}},
      {"start_layouts", layouts}};
}

}  // namespace testing_support
