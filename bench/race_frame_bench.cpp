// One frame of a race on the headless host: eight cars firing items on a full
// city scene, with every trigger, pick-up, obstacle and projectile behaving.
// Counts heap allocations per frame through a replaced global operator new.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "allocation_counter.hpp"
#include "race/entity_behaviour.hpp"
#include "runner/hosted_game.hpp"

namespace {

using platform::EntityHandle;

// Builds the declaration that the behaviours below return: which callbacks they ask for, which
// inputs they take and, with area set, the Enter and Leave events that lead to Event_Enter and
// Event_Leave. The inputs are taken by value and moved in, so a caller can pass a braced list.
platform::EntityDeclaration Declare(unsigned callbacks, bool area,
                                    std::vector<platform::InputDecl> inputs = {}) {
  platform::EntityDeclaration d;
  d.type = "Trigger";
  d.callbacks = callbacks;
  // Events needs a value before the lines below write through it.
  d.Events = platform::EventsDecl{};
  d.Events->Inputs = std::move(inputs);
  if (area) d.Events->EntityEvents = {{"Enter", "Event_Enter"}, {"Leave", "Event_Leave"}};
  return d;
}

// An area that answers while enabled, as the track triggers do.
class Area : public race::EntityBehaviour {
 public:
  using EntityBehaviour::EntityBehaviour;
  const platform::EntityDeclaration& Declaration() const override {
    // Built once, on the first call, and kept for the whole process: the function returns a
    // reference, and later calls build no vectors or strings that would add to the allocation
    // count.
    static const platform::EntityDeclaration d = Declare(platform::kInit, true);
    return d;
  }
  int Event_Enter(EntityHandle, double, double) override { return AreaEnabled() ? 1 : 0; }
  int Event_Leave(EntityHandle, double, double) override { return AreaEnabled() ? 1 : 0; }
};

// A pick-up that is taken, hidden and back after 3 s, as an item box is.
class Box : public race::EntityBehaviour {
 public:
  using EntityBehaviour::EntityBehaviour;
  const platform::EntityDeclaration& Declaration() const override {
    static const platform::EntityDeclaration d =
        Declare(platform::kInit | platform::kEnter | platform::kUpdate, false);
    return d;
  }
  void Enter(EntityHandle other) override {
    // A taken box ignores further touches until Update brings it back, so one pick-up gives one
    // Collide.
    if (!visible_) return;
    visible_ = false;
    m_entitySys->Collide(m_object, other);
  }
  void Update(double dt) override {
    // The timer runs only while the box is hidden. At 60 frames a second the 3 s take about 180
    // updates, and the reset to 0 drops any excess.
    if (visible_) return;
    timer_ += dt;
    if (timer_ >= 3) visible_ = true, timer_ = 0;
  }

 private:
  bool visible_ = true;
  double timer_ = 0;
};

// An obstacle that hits on touch.
class Obstacle : public race::EntityBehaviour {
 public:
  using EntityBehaviour::EntityBehaviour;
  const platform::EntityDeclaration& Declaration() const override {
    static const platform::EntityDeclaration d = Declare(platform::kInit | platform::kEnter, false);
    return d;
  }
  void Enter(EntityHandle other) override { m_entitySys->Collide(m_object, other); }
};

// A shot that is gone after its first touch. Enter handles the touch and SetDamage supplies the
// strength of the hit.
class Projectile : public race::EntityBehaviour {
 public:
  using EntityBehaviour::EntityBehaviour;
  const platform::EntityDeclaration& Declaration() const override {
    static const platform::EntityDeclaration d =
        Declare(platform::kInit | platform::kEnter | platform::kSetDamage, false);
    return d;
  }
  void Enter(EntityHandle other) override {
    // The collision is reported while the projectile still exists. The removal comes last, and
    // nothing after it uses this object.
    m_entitySys->Collide(m_object, other);
    m_entitySys->RemoveGameUnit(m_object, "GeomEntity");
  }
  void SetDamage() override { m_entitySys->SetDamage(m_object, 25); }
};

// A car that fires an item every few seconds and heals what it takes.
class RacingCar : public race::EntityBehaviour, public platform::CarScript {
 public:
  using EntityBehaviour::EntityBehaviour;
  const platform::EntityDeclaration& Declaration() const override {
    static const platform::EntityDeclaration d =
        Declare(platform::kInit | platform::kUpdate, false);
    return d;
  }
  // Lets code that holds the plain behaviour reach this car's CarDamage.
  platform::CarScript* AsCarScript() override { return this; }
  void Update(double dt) override {
    timer_ += dt;
    // Fires about every 150 frames at 60 a second. Each car keeps its own place in the list, so
    // its six shots take about 15 s and then repeat from item 1.
    if (timer_ < 2.5) return;
    timer_ = 0;
    static constexpr int kItems[] = {1, 3, 5, 2, 1, 4};
    m_entitySys->Car(m_object)->FireItem(kItems[next_++ % 6]);
  }
  // Heals 25 on each hit, up to a cap of 100. From 100, a damage of 25 leaves 100, 40 leaves 85,
  // and 10 would give 115 and is cut to 100. Nothing in this class reads hp_ otherwise, so a low
  // value does not stop the car.
  void CarDamage(double damage) override { hp_ = std::min(100.0, hp_ - damage + 25); }

 private:
  double timer_ = 0, hp_ = 100;
  int next_ = 0;
};

// Makes one car per input and places it at this entity's own position. The input's integer is the
// car's slot.
class StartPoint : public race::EntityBehaviour {
 public:
  using EntityBehaviour::EntityBehaviour;
  const platform::EntityDeclaration& Declaration() const override {
    static const platform::EntityDeclaration d =
        Declare(platform::kInit, false,
                {{"CreateAI", "Event_CreateAI", platform::PortKind::Int},
                 {"CreatePlayer", "Event_CreatePlayer", platform::PortKind::Int}});
    return d;
  }
  void Input(std::string_view method, const platform::PortValue& value) override {
    const int slot = platform::PortInt(value);
    // Any method other than Event_CreatePlayer makes an AI car.
    const EntityHandle car = m_entitySys->CreateCar(method == "Event_CreatePlayer");
    platform::CarComponent& c = *m_entitySys->Car(car);
    // Spreads the field by top speed: slot 0 gets 88 and slot 7 gets 102. The limit and the base
    // speed are set to the same value.
    c.SetPhysicsParam(platform::WHEEL_MAX_ANGULAR, 88 + 2 * slot);
    c.SetBaseMaxWheelSpeed(88 + 2 * slot);
    c.SetPhysicsParam(platform::POWER_INCREMENT, 780);
    c.SetPhysicsParam(platform::TURN_MAX, 0.23);
    c.SetPosition(m_entitySys->Position(m_object));
  }
};

// Drives the race from the event graph: Event_Init asks for the cars through outputs, and
// Event_GameStart sets them going.
class Level : public race::EntityBehaviour {
 public:
  using EntityBehaviour::EntityBehaviour;
  const platform::EntityDeclaration& Declaration() const override {
    static const platform::EntityDeclaration d =
        Declare(platform::kInit, false,
                {{"Init", "Event_Init", platform::PortKind::Any},
                 {"Start_camera_1", "", platform::PortKind::Any},
                 {"Start_camera_2", "", platform::PortKind::Any},
                 {"Start_camera_3", "", platform::PortKind::Any},
                 {"SetCameraTarget", "", platform::PortKind::Any},
                 {"RaceBegin", "Event_GameStart", platform::PortKind::Any}});
    return d;
  }
  void Input(std::string_view method, const platform::PortValue&) override {
    if (method == "Event_Init") {
      // One player in slot 0 and AI cars in slots 1 to 7 make the eight cars that Race::Begin and
      // both benchmarks count on. The slot number is also part of the AI output's name, as in
      // Event_CreateAI3.
      m_entitySys->FireOutput(m_object, "Event_CreatePlayer", 0);
      for (int i = 1; i <= 7; ++i)
        m_entitySys->FireOutput(m_object, "Event_CreateAI" + std::to_string(i), i);
    }
    if (method == "Event_GameStart")
      for (int i = 0; i < 8; ++i) {
        // Race::Begin fills these handles after the graph's first frame, so the start has to
        // arrive in a later frame. A handle with no car is skipped.
        const EntityHandle car = cars_[i];
        if (platform::CarComponent* c = m_entitySys->Car(car)) c->StartRace();
      }
  }
  EntityHandle cars_[8];
};

struct Race {
  Race()
      : dir(std::filesystem::temp_directory_path() / "kart-bench-race"),
        clock(1798273800.0, 3600),
        tables(data::GameData::Load(std::filesystem::path(KART_SOURCE_DIR) / "data")),
        hosted(host::HostOptions{dir}, clock, tables) {
    Game& g = hosted.game();
    // The behaviours are registered before Begin loads the scene that uses them. The factories
    // hold the game by reference and run again at each later Begin, so the game must outlive this
    // constructor.
    auto& r = g.entity_behaviours;
    for (const char* area :
         {"checkpoint", "crossroad", "branchroad", "reversepath", "resetarea", "flying", "reducer"})
      r.Register(area, [&g] { return std::make_unique<Area>(g); });
    for (const char* box : {"item_box", "gold", "acc"})
      r.Register(box, [&g] { return std::make_unique<Box>(g); });
    for (const char* obstacle : {"hammer", "boxingglove"})
      r.Register(obstacle, [&g] { return std::make_unique<Obstacle>(g); });
    for (const char* projectile : {"missile", "tuoluo"})
      r.Register(projectile, [&g] { return std::make_unique<Projectile>(g); });
    r.Register("car", [&g] { return std::make_unique<RacingCar>(g); });
    r.Register("startpoint", [&g] { return std::make_unique<StartPoint>(g); });
    r.Register("level", [&g] { return std::make_unique<Level>(g); });
    // The frames after this add up to 3600, or 60 simulated seconds.
    Begin();
    // Past the race begin and long enough for the projectile pool to settle.
    for (int i = 0; i < 60 * 60; ++i)
      hosted.host().Frame(1.0 / 60);
  }
  // Loads the scene afresh and runs its graph's first frame, which makes the cars.
  void Begin() {
    Game& g = hosted.game();
    hosted.host().LoadScene("scene/levels/t6/t6.lv");
    // Looked up after each load, since a pointer from an earlier scene would not belong to this
    // one.
    auto* level = race::BehaviourOf<Level>(g.entity_system, g.entity_system.Find("level"));
    hosted.host().world().StartEventGraph("eventgraph/level.xml");
    hosted.host().Frame(1.0 / 60);
    // Reads the first eight cars by index, so the frame above must have made them all.
    for (int i = 0; i < 8; ++i)
      level->cars_[i] = hosted.host().world().cars()[static_cast<std::size_t>(i)];
  }
  // Members are built in this order and destroyed in reverse: hosted is made from the three above
  // it and goes first.
  std::filesystem::path dir;
  host::HeadlessClock clock;
  data::GameData tables;
  runner::HostedGame hosted;
};

void BM_RaceFrame(benchmark::State& state) {
  Race race;
  // Read after the race is built, so that loading and warm-up stay out of the count.
  const long long before = bench::g_allocations.load();
  long long frames = 0;
  for (auto _ : state) {
    race.hosted.host().Frame(1.0 / 60);
    ++frames;
  }
  // Both sides become double before the division: 1500 allocations in 3000 frames give 0.5, where
  // whole numbers would give 0.
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::g_allocations.load() - before) / static_cast<double>(frames);
  // A snapshot after the last frame, not an average.
  state.counters["projectiles"] =
      static_cast<double>(race.hosted.host().world().Projectiles().size());
  if (race.hosted.host().world().cars().size() != 8) state.SkipWithError("the race has no 8 cars");
}
BENCHMARK(BM_RaceFrame);

// A whole race: the intro and three laps of the longest scene, about 110 s at 60 frames a
// second; "realtime" is simulated seconds per second.
void BM_WholeRace(benchmark::State& state) {
  Race race;
  constexpr int kFrames = 60 * 110;
  for (auto _ : state) {
    // Starts each iteration from a fresh scene, the first one included, as the constructor has
    // already raced for a minute. The load is part of the measured time.
    race.Begin();
    for (int i = 0; i < kFrames; ++i)
      race.hosted.host().Frame(1.0 / 60);
    if (race.hosted.host().world().cars().size() != 8) {
      state.SkipWithError("the race has no 8 cars");
      return;
    }
  }
  // Each iteration counts as 6600 / 60 = 110 simulated seconds, and the library divides the total
  // by the measured time: two iterations in 4 s would show 55.
  state.counters["realtime"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * kFrames / 60.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeRace)->Unit(benchmark::kMillisecond);

}  // namespace

// Stands outside the unnamed namespace because it defines main, which must be global.
BENCHMARK_MAIN();
