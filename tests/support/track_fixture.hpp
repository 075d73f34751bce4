#pragma once
// A race on the headless host with the track's own behaviours and a stand-in car
// behaviour that records what the track asks of it.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "race/racer.hpp"
#include "support/entity_test_support.hpp"

namespace testing_support {

// The car: keeps what the track gives it, and puts itself back 1 s after a reset
// request and ends a speed change when its time is up, as the car does.
class FakeRacer final : public race::EntityBehaviour,
                        public platform::CarScript,
                        public race::Racer {
 public:
  explicit FakeRacer(Game& game) : EntityBehaviour(game) {}
  const platform::EntityDeclaration& Declaration() const override {
    return StandInCarDeclaration();
  }
  void Init(platform::EntityHandle self) override {
    EntityBehaviour::Init(self);
    m_isplayer = m_entitySys->Car(self)->IsPlayer();
    // A competitor, as car creation makes every car of the race.
    game_.race_manager.m_constcarlist.push_back(self);
  }
  void Update(double dt) override {
    platform::CarComponent& car = *m_entitySys->Car(m_object);
    if (m_reset) {
      reset_time += dt;
      if (reset_time >= 1) {
        car.SetPosition(m_resetpos);
        car.SetForward(m_resetforward);
        car.Adjust();
        reset_time = 0;
        m_reset = false;
      }
    }
    if (m_recovertime > 0) {
      speed_time += dt;
      if (speed_time >= m_recovertime) {
        speed_time = m_recovertime = 0;
        car.SetSpeedUpRatio(1);
      }
    }
  }
  platform::CarScript* AsCarScript() override { return this; }

  // platform::CarScript
  void SetSpeedChange(double seconds) override { m_recovertime += seconds; }
  void CarDamage(double damage) override { damage_taken.push_back(damage); }
  void CarContactSound() override { ++contacts; }
  // Both the car component's banner callback and the track's.
  void FontShow(int id) override { banners.push_back(id); }

  // race::Racer
  void Trophy(int id, double amount) override {
    if (m_isplayer) trophies[id] += amount;
  }
  void Achieve(int coins) override { m_gold += coins; }
  void AddItem(int item_id, int count) override { held[item_id] += count; }
  void RandonItem(int item_id) override { drawn.push_back(item_id); }

  bool m_isplayer = false;
  double reset_time = 0, speed_time = 0;
  int contacts = 0;
  std::vector<double> damage_taken;
  std::vector<int> banners, drawn;
  std::map<int, double> trophies;
  std::map<int, int> held;
};

class TrackFixture : public GameFixture {
 public:
  explicit TrackFixture(int ai_count = 1) : ai_count_(ai_count) {
    auto& r = game().entity_behaviours;
    Game& g = game();
    r.Register("car", [&g] { return std::make_unique<FakeRacer>(g); });
    r.Register("startpoint",
               [&g, this] { return std::make_unique<TestStartpoint>(g, log, tunings); });
    r.Register("level",
               [&g, this] { return std::make_unique<TestLevel>(g, log, order, ai_count_); });
  }

  host::EntityWorld& world() { return host().world(); }
  platform::EntitySystem& entities() { return game().entity_system; }

  void LoadJson(const nlohmann::json& scene) {
    const auto file = dir() / "scene.json";
    std::ofstream(file) << scene.dump();
    world().Load(host::LoadTrackScene(file));
  }
  bool Load(std::string_view city) {
    return host().LoadScene("scene/levels/" + std::string(city) + "/" + std::string(city) + ".lv");
  }
  void Frames(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i)
      host().Frame(dt);
  }
  // Makes the cars (the player and AI1 on the square track) without starting them.
  void MakeCars(std::string_view graph = "eventgraph/level.xml") {
    world().StartEventGraph(graph);
    Frames(1);
  }

  platform::EntityHandle Named(std::string_view name) { return world().Find(name); }
  host::CarModel& CarOf(std::string_view name) { return *world().CarModelOf(Named(name)); }
  FakeRacer& RacerOf(std::string_view name) {
    return *race::BehaviourOf<FakeRacer>(entities(), Named(name));
  }
  template <typename T>
  T& Behaviour(std::string_view name) {
    return *race::BehaviourOf<T>(entities(), Named(name));
  }
  // Puts a car at a point of the square track: x and z on the ground.
  void Place(std::string_view car, double x, double z) { CarOf(car).SetPosition({x, 0, z}); }
  // The host's record lines since a mark.
  std::vector<std::string> RecordSince(std::size_t mark) {
    const auto& lines = bridge().record().Lines();
    return {lines.begin() + static_cast<long>(mark), lines.end()};
  }
  std::size_t Mark() { return bridge().record().Lines().size(); }

  EventLog log;
  EventLog order;
  std::vector<TestCarTuning> tunings = std::vector<TestCarTuning>(8);

 private:
  int ai_count_;
};

// The square track of 400 m with extra entities; its first side runs along +x at z = 0.
// Its cars stand at the grid unless the race is to begin.
inline nlohmann::json SquareWith(const std::vector<nlohmann::json>& extra,
                                 bool race_begins = false) {
  nlohmann::json scene = SquareScene();
  for (const auto& e : extra)
    scene["entities"].push_back(e);
  if (!race_begins) {
    auto& sequence = scene["eventgraphs"]["eventgraph/level.xml"]["sequence"];
    sequence.erase(sequence.size() - 1);
  }
  return scene;
}

}  // namespace testing_support
