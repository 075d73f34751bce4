#pragma once
// The headless entity system: the entities of one track scene and the cars and
// projectiles of its race. Cars and projectiles move along the scene's paths;
// a trigger area gets enter and leave as a mover's path position crosses its
// span, and again when a mover is placed elsewhere; a projectile touches cars
// only, never its shooter. Every random draw comes from the world's own seeded
// generator, so a seed replays the same race.
//
// Which entity hears what: an entity whose behaviour defines Enter is touched by
// cars only (Enter, and its declared area events); any other entity that declares
// area events hears them from cars and projectiles alike.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/random.hpp"
#include "host/car_model.hpp"
#include "host/record.hpp"
#include "host/track_scene.hpp"
#include "platform/entity_system.hpp"

namespace host {

class EntityWorld final : public platform::EntitySystem {
 public:
  static constexpr int kMaxCars = 16;

  EntityWorld(Record& record, unsigned long long seed);
  ~EntityWorld() override;

  void Connect(platform::EntityScripts* scripts) { scripts_ = scripts; }
  void Seed(unsigned long long seed) { rng_.Seed(seed); }

  // Replaces whatever runs with the scene; its entities' Init run in file order.
  void Load(TrackScene scene);
  void Unload();
  const TrackScene* scene() const { return scene_ ? &*scene_ : nullptr; }

  // Run first in every Step, before the scene is looked at: the host's own changes of
  // scene that the shell was asked for meanwhile.
  void SetBeforeStep(std::function<void()> hook) { before_step_ = std::move(hook); }

  // For tests and the runner.
  const std::vector<platform::EntityHandle>& cars() const { return car_handles_; }
  std::vector<platform::EntityHandle> Projectiles() const;
  CarModel* CarModelOf(platform::EntityHandle entity);
  double PathDistance(platform::EntityHandle entity) const;  // metres along its path
  std::string_view PathName(platform::EntityHandle entity) const;
  bool Visible(platform::EntityHandle entity) const;
  double Parameter(platform::EntityHandle entity, std::string_view name) const;
  const std::vector<std::string>& problems() const { return problems_; }
  bool paused() const { return paused_ || race_paused_; }
  // Recorded and kept: a bad scene, a port no behaviour declares, an unknown path.
  void Problem(std::string text);

  // The car component's side.
  void PlaceCar(platform::EntityHandle car, const core::Vector3& position);
  core::Vector3 PositionOf(platform::EntityHandle entity) const;
  double ProgressOf(platform::EntityHandle entity) const;
  double TrackDistance(platform::EntityHandle a, platform::EntityHandle b) const;
  // The headless camera has no perspective: it looks along the road behind the player's
  // car on a screen of kScreenWidth x kScreenHeight. A car's HP bar anchor sits at the
  // bottom edge (y 0), kPixelsPerLane pixels to the side for every metre of lane between
  // it and the player's car, the player's own at the centre.
  static constexpr double kScreenWidth = 800, kScreenHeight = 480, kPixelsPerLane = 40;
  platform::BarAnchor BarAnchorOf(platform::EntityHandle car) const;
  // Scripting: places a car at a race progress (laps from the path's origin) as a reset
  // does: its trigger areas are tested again where it lands.
  void PlaceAtProgress(platform::EntityHandle car, double progress);
  bool FireItem(platform::EntityHandle car, int item_id);
  void ReportSpeedChange(platform::EntityHandle car, double seconds);

  // platform::EntitySystem
  bool IsEditor() const override { return editor_; }
  void SetEditor(bool on) { editor_ = on; }
  platform::EntityHandle Find(std::string_view name) const override;
  bool Exists(platform::EntityHandle entity) const override { return Get(entity) != nullptr; }
  std::string_view Name(platform::EntityHandle entity) const override;
  std::string_view Behaviour(platform::EntityHandle entity) const override;
  platform::EntityScript* Script(platform::EntityHandle entity) override;
  platform::CarComponent* Car(platform::EntityHandle entity) override;
  platform::PropertyTable* Properties(platform::EntityHandle entity) override;
  core::Vector3 Position(platform::EntityHandle entity) const override;
  core::Vector3 Forward(platform::EntityHandle entity) const override;
  platform::EntityHandle CreateCar(bool player) override;
  void AddGameUnit(platform::EntityHandle entity, std::string_view layer) override;
  void RemoveGameUnit(platform::EntityHandle entity, std::string_view kind) override;
  void SetName(platform::EntityHandle entity, std::string_view name) override;
  bool StartEventGraph(std::string_view path) override;
  void FireOutput(platform::EntityHandle from, std::string_view port,
                  const platform::PortValue& value) override;
  void Collide(platform::EntityHandle self, platform::EntityHandle other) override;
  bool FollowPath(platform::EntityHandle entity, std::string_view path, bool flag) override;
  void RevisePath(platform::EntityHandle entity) override;
  platform::EntityHandle Shooter(platform::EntityHandle projectile) const override;
  void SetDamage(platform::EntityHandle projectile, double damage) override;
  void SetVisible(platform::EntityHandle entity, bool visible) override;
  void SetParameter(platform::EntityHandle entity, std::string_view name, double value) override;
  void SendEntityMessage(int code, std::string_view text, platform::EntityHandle target,
                         double value, int extra) override;
  // The logic's pause (the race HUD's) and the shell's are apart: either one stops the race.
  void SetPaused(bool paused) override { paused_ = paused; }
  void Step(double dt) override;
  // The shell's pause of the race: nothing moves and no timer runs; the resume also ends
  // the pauses the logic asked of each car meanwhile.
  void PauseRace(bool paused);

 private:
  bool editor_ = false;
  enum class Role { Scene, Car, Projectile };

  struct Mover {
    int path = 0;
    double s = 0;
    int pending = -1;  // extra path to take at its fork
    double equiv = 0, prev_equiv = 0;
    double total = 0;  // main-path metres from the path's origin, laps included
    bool placed = false;
    unsigned serial = 0;               // changes whenever the mover is placed
    std::size_t segment = 0;           // of its path where a driver last looked, tried first
    std::vector<std::uint8_t> inside;  // by trigger
    std::vector<int> inside_list;      // the same, as a list
  };

  struct Slot {
    std::uint32_t generation = 0;
    bool alive = false;
    bool free_pending = false;
    Role role = Role::Scene;
    std::string name, behaviour, layer;
    std::unique_ptr<platform::EntityScript> script;
    const platform::EntityDeclaration* decl = nullptr;
    platform::PropertyTable properties;
    int scene_index = -1;
    int trigger = -1;
    bool area = false, touch = false, knock = false, visible = true;
    core::Vector3 position, forward{0, 0, 1};
    double anim_time = 0;
    std::vector<std::pair<std::string, double>> parameters;
    std::unique_ptr<CarModel> car;
    double noise = 1, noise_time = 0;
    Mover mover;
    int shooter = -1;
    double speed = 0, range = 0, travelled = 0, damage = 0;
    std::uint64_t touched = 0;  // cars a projectile already touched, by car order
    int camera = 1;             // the camera a car was last told to use
  };

  struct Trigger {
    int slot;
    int path;
    double a, b;              // span in metres along the path
    double lane_lo, lane_hi;  // lanes across the road
    bool touch;               // heard by cars only
    bool live = true;
  };

  struct Wire {
    int from;
    std::string from_port;
    int to;
    std::string to_port;
  };

  struct RunningGraph {
    const SceneEventGraph* graph;
    std::size_t next = 0;
    double clock = 0;
  };

  Slot* Get(platform::EntityHandle entity) const;
  int IndexOf(platform::EntityHandle entity) const;
  platform::EntityHandle HandleOf(int index) const;
  int NewSlot(Role role);
  void Bind(int index, std::string_view behaviour);
  platform::CarScript* CarScriptOf(int index) const;

  void RunGraphs(double dt);
  void FireInput(int index, std::string_view port, const platform::PortValue& value);
  void MoveCars(double dt);
  void MoveProjectiles(double dt);
  void TouchCars(int projectile);
  void Rank();
  void Animate(double dt);
  void UpdateScripts(double dt);

  const TrackPath& PathAt(int path) const {
    return scene_->paths[static_cast<std::size_t>(path)].path;
  }
  double Equivalent(const Mover& m) const;
  double Signed(double delta) const;
  void Advance(int index, double ds);
  void Cross(int index, double s_old, double ds);
  void Retest(int index);
  void AfterMove(Mover& m);
  bool Contains(const Trigger& t, double s) const;
  double LaneOf(int index) const;
  // Whether the span meets [lo, hi] (hi - lo below one length) on a path of that length.
  static bool Meets(const Trigger& t, double lo, double hi, double length, bool closed) {
    if (t.a <= hi && t.b >= lo) return true;
    return closed && ((t.a - length <= hi && t.b - length >= lo) ||
                      (t.a + length <= hi && t.b + length >= lo));
  }
  void TriggerEvent(int mover, int trigger, bool enter);
  static void AddInside(Mover& m, int trigger);
  static void RemoveInside(Mover& m, int trigger);
  void BuildBuckets();
  void WipeOut(int mover);
  void Hit(int projectile, int car);
  int CarAhead(int car, double max_distance) const;
  int Launch(std::string_view behaviour, int shooter, double speed, double range);
  int NewProjectile(std::string_view kind);  // a free slot of the pool, bound
  void AddProjectiles(int per_kind);

  Record& record_;
  platform::EntityScripts* scripts_ = nullptr;
  std::function<void()> before_step_;
  core::SeededRandom rng_;
  std::optional<TrackScene> scene_;
  std::vector<std::unique_ptr<Slot>> slots_;
  std::vector<int> scene_slots_;  // by scene entity index
  // The slots a frame visits, in slot order: scene entities with an Update or an animation,
  // and the projectile pool.
  std::vector<int> updating_scene_slots_;
  std::vector<int> animated_scene_slots_;
  std::vector<int> projectile_slots_;
  // Projectiles in flight, and whether one was removed since the last frame: a frame with
  // neither leaves the pool alone.
  int projectiles_flying_ = 0;
  bool projectiles_freed_ = false;
  std::vector<int> car_order_;
  std::vector<platform::EntityHandle> car_handles_;
  std::vector<Trigger> triggers_;
  // Per path, the triggers whose span meets each stretch of kBucket metres.
  std::vector<std::vector<std::vector<int>>> buckets_;
  std::vector<std::uint32_t> seen_;
  std::uint32_t stamp_ = 0;
  std::vector<Wire> wires_;
  std::vector<RunningGraph> graphs_;
  std::vector<std::string> problems_;
  std::uint32_t next_generation_ = 1;
  bool paused_ = false;
  bool race_paused_ = false;
};

}  // namespace host
