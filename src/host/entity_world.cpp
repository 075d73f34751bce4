#include "host/entity_world.hpp"

#include <algorithm>
#include <cmath>

#include "core/format.hpp"

namespace host {

namespace {

constexpr std::uint32_t kIndexBits = 12;
constexpr std::uint32_t kIndexMask = (1u << kIndexBits) - 1;
constexpr std::size_t kMaxSlots = kIndexMask - 1;
constexpr double kReach = 1.5;          // metres around a point entity that a car touches
constexpr double kProjectileReach = 2;  // metres at which a projectile touches a car
constexpr double kBucket = 10;          // metres of path per trigger bucket
constexpr double kMaxLane = 20;         // a car may be placed off the road

// What a fired item does in this model.
constexpr double kMissileSpeed = 20, kMissileRange = 600;
constexpr double kTopSpeed = 10, kTopRange = 400;
constexpr double kBombRange = 120;
constexpr double kNitroRatio = 1.5, kNitroTime = 3;
constexpr double kShieldTime = 5;
constexpr double kTransformAttack = 20, kTransformTime = 7, kTransformSpeed = 55;
// Projectiles of each kind made with the scene, so that firing in a race allocates nothing.
constexpr int kProjectilePool = 8;
constexpr std::array<std::string_view, 2> kProjectileKinds = {"missile", "tuoluo"};

}  // namespace

EntityWorld::EntityWorld(Record& record, unsigned long long seed) : record_(record), rng_(seed) {}

EntityWorld::~EntityWorld() {
  Unload();
}

void EntityWorld::Problem(std::string text) {
  record_.Add("problem " + text);
  problems_.push_back(std::move(text));
}

// --- slots and handles

int EntityWorld::IndexOf(platform::EntityHandle entity) const {
  if (!entity) return -1;
  const std::uint32_t index = (entity.id & kIndexMask) - 1;
  if (index >= slots_.size()) return -1;
  const Slot& s = *slots_[index];
  if (!s.alive || s.generation != (entity.id >> kIndexBits)) return -1;
  return static_cast<int>(index);
}

EntityWorld::Slot* EntityWorld::Get(platform::EntityHandle entity) const {
  const int i = IndexOf(entity);
  return i < 0 ? nullptr : slots_[static_cast<std::size_t>(i)].get();
}

platform::EntityHandle EntityWorld::HandleOf(int index) const {
  const Slot& s = *slots_[static_cast<std::size_t>(index)];
  return {(s.generation << kIndexBits) | (static_cast<std::uint32_t>(index) + 1)};
}

int EntityWorld::NewSlot(Role role) {
  if (slots_.size() >= kMaxSlots) return -1;
  auto slot = std::make_unique<Slot>();
  slot->role = role;
  slot->mover.inside.assign(triggers_.size(), 0);
  slot->mover.inside_list.reserve(32);
  slots_.push_back(std::move(slot));
  return static_cast<int>(slots_.size()) - 1;
}

void EntityWorld::Bind(int index, std::string_view behaviour) {
  Slot& s = *slots_[static_cast<std::size_t>(index)];
  s.behaviour = behaviour;
  if (scripts_ != nullptr) s.script = scripts_->Create(behaviour);
  s.decl = s.script ? &s.script->Declaration() : nullptr;
}

platform::CarScript* EntityWorld::CarScriptOf(int index) const {
  if (index < 0) return nullptr;
  const Slot& s = *slots_[static_cast<std::size_t>(index)];
  return s.script ? s.script->AsCarScript() : nullptr;
}

// --- loading

void EntityWorld::Load(TrackScene scene) {
  Unload();
  scene_ = std::move(scene);
  slots_.reserve(1024);
  car_order_.reserve(kMaxCars);
  car_handles_.reserve(kMaxCars);
  std::size_t wires = scene_->wires.size();
  for (const SceneEventGraph& g : scene_->eventgraphs)
    wires += g.wires.size();
  wires_.reserve(wires);
  graphs_.reserve(scene_->eventgraphs.size() * 2);

  // Slots first, so that every Init can look every entity up.
  for (std::size_t i = 0; i < scene_->entities.size(); ++i) {
    const SceneEntity& e = scene_->entities[i];
    const int index = NewSlot(Role::Scene);
    if (index < 0) {
      Problem(scene_->file + ": too many entities");
      break;
    }
    Slot& s = *slots_[static_cast<std::size_t>(index)];
    s.generation = next_generation_++;
    s.alive = true;
    s.name = e.name;
    s.scene_index = static_cast<int>(i);
    s.knock = e.knock;
    const TrackPath& path = PathAt(e.path);
    const core::Vector3 t = path.TangentAt(e.at);
    core::Vector3 side = RightOf(t);
    side.Scale(e.lane);
    s.position = path.PointAt(e.at).Add(side);
    s.forward = t;
    Bind(index, e.behaviour);
    if (s.decl != nullptr && s.decl->Properties)
      for (const platform::PropertyDecl& p : *s.decl->Properties)
        s.properties.Set(p.name, p.value);
    for (const auto& [key, value] : e.properties.Entries())
      s.properties.Set(key, value);
    if (s.decl != nullptr) {
      s.touch = s.decl->Defines(platform::kEnter);
      s.area = s.decl->Events && !s.decl->Events->EntityEvents.empty();
    }
    if (s.touch || s.area) {
      s.trigger = static_cast<int>(triggers_.size());
      const double reach = e.length > 0 ? 0 : kReach;
      const double lo = e.area_width > 0 ? e.area_lane - e.area_width / 2 : -1e9;
      const double hi = e.area_width > 0 ? e.area_lane + e.area_width / 2 : 1e9;
      triggers_.push_back({index, e.path, e.at - reach, e.at + e.length + reach, lo, hi, s.touch});
    }
    scene_slots_.push_back(index);
  }
  BuildBuckets();
  for (std::string_view kind : kProjectileKinds)
    for (int i = 0; i < kProjectilePool; ++i) {
      const int index = NewSlot(Role::Projectile);
      if (index < 0) break;
      Bind(index, kind);
      slots_[static_cast<std::size_t>(index)]->name = kind;
    }
  for (const SceneWire& w : scene_->wires)
    wires_.push_back({scene_slots_[static_cast<std::size_t>(w.from.entity)], w.from.port,
                      scene_slots_[static_cast<std::size_t>(w.to.entity)], w.to.port});
  record_.Add("scene load " + scene_->scene);
  for (int index : scene_slots_) {
    Slot& s = *slots_[static_cast<std::size_t>(index)];
    if (s.script && s.alive) s.script->Init(HandleOf(index));
  }
}

void EntityWorld::Unload() {
  if (!scene_) return;
  record_.Add("scene end " + scene_->scene);
  // Behaviours go before the scene they point into.
  for (auto& s : slots_)
    s->script.reset();
  slots_.clear();
  scene_slots_.clear();
  car_order_.clear();
  car_handles_.clear();
  triggers_.clear();
  buckets_.clear();
  seen_.clear();
  wires_.clear();
  graphs_.clear();
  paused_ = race_paused_ = false;
  scene_.reset();
}

// --- lookup

platform::EntityHandle EntityWorld::Find(std::string_view name) const {
  for (std::size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i]->alive && slots_[i]->name == name) return HandleOf(static_cast<int>(i));
  return {};
}

std::string_view EntityWorld::Name(platform::EntityHandle entity) const {
  const Slot* s = Get(entity);
  return s ? std::string_view(s->name) : std::string_view();
}

std::string_view EntityWorld::Behaviour(platform::EntityHandle entity) const {
  const Slot* s = Get(entity);
  return s ? std::string_view(s->behaviour) : std::string_view();
}

platform::EntityScript* EntityWorld::Script(platform::EntityHandle entity) {
  Slot* s = Get(entity);
  return s ? s->script.get() : nullptr;
}

platform::CarComponent* EntityWorld::Car(platform::EntityHandle entity) {
  return CarModelOf(entity);
}

CarModel* EntityWorld::CarModelOf(platform::EntityHandle entity) {
  Slot* s = Get(entity);
  return s ? s->car.get() : nullptr;
}

platform::PropertyTable* EntityWorld::Properties(platform::EntityHandle entity) {
  Slot* s = Get(entity);
  return s ? &s->properties : nullptr;
}

core::Vector3 EntityWorld::Position(platform::EntityHandle entity) const {
  const Slot* s = Get(entity);
  if (s == nullptr) return core::zero;
  return s->role == Role::Scene ? s->position : PositionOf(entity);
}

core::Vector3 EntityWorld::Forward(platform::EntityHandle entity) const {
  const Slot* s = Get(entity);
  if (s == nullptr) return {0, 0, 1};
  if (s->role == Role::Scene) return s->forward;
  return PathAt(s->mover.path).TangentAt(s->mover.s);
}

core::Vector3 EntityWorld::PositionOf(platform::EntityHandle entity) const {
  const Slot* s = Get(entity);
  if (s == nullptr || !scene_) return core::zero;
  const TrackPath& path = PathAt(s->mover.path);
  const double lane = s->car ? s->car->lane() : 0;
  core::Vector3 side = RightOf(path.TangentAt(s->mover.s));
  side.Scale(lane);
  core::Vector3 p = path.PointAt(s->mover.s).Add(side);
  if (s->car) p.y += s->car->setup().ground_height;
  return p;
}

double EntityWorld::ProgressOf(platform::EntityHandle entity) const {
  const Slot* s = Get(entity);
  if (s == nullptr || !scene_) return 0;
  return s->mover.total / PathAt(0).length();
}

double EntityWorld::PathDistance(platform::EntityHandle entity) const {
  const Slot* s = Get(entity);
  return s ? s->mover.s : 0;
}

std::string_view EntityWorld::PathName(platform::EntityHandle entity) const {
  const Slot* s = Get(entity);
  if (s == nullptr || !scene_) return {};
  return PathAt(s->role == Role::Scene
                    ? scene_->entities[static_cast<std::size_t>(s->scene_index)].path
                    : s->mover.path)
      .name();
}

bool EntityWorld::Visible(platform::EntityHandle entity) const {
  const Slot* s = Get(entity);
  return s != nullptr && s->visible;
}

double EntityWorld::Parameter(platform::EntityHandle entity, std::string_view name) const {
  const Slot* s = Get(entity);
  if (s != nullptr)
    for (const auto& [key, value] : s->parameters)
      if (key == name) return value;
  return 0;
}

std::vector<platform::EntityHandle> EntityWorld::Projectiles() const {
  std::vector<platform::EntityHandle> out;
  for (std::size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i]->alive && slots_[i]->role == Role::Projectile)
      out.push_back(HandleOf(static_cast<int>(i)));
  return out;
}

// --- cars and units

platform::EntityHandle EntityWorld::CreateCar(bool player) {
  if (!scene_) {
    Problem("a car was made with no scene loaded");
    return {};
  }
  if (car_order_.size() >= kMaxCars) {
    Problem("more than " + std::to_string(kMaxCars) + " cars");
    return {};
  }
  const int index = NewSlot(Role::Car);
  if (index < 0) return {};
  Slot& s = *slots_[static_cast<std::size_t>(index)];
  s.generation = next_generation_++;
  s.alive = true;
  const platform::EntityHandle handle = HandleOf(index);
  s.car = std::make_unique<CarModel>(*this, handle, player);
  s.mover.equiv = s.mover.prev_equiv = 0;
  car_order_.push_back(index);
  car_handles_.push_back(handle);
  Bind(index, "car");
  if (s.script) s.script->Init(handle);
  return handle;
}

void EntityWorld::AddGameUnit(platform::EntityHandle entity, std::string_view layer) {
  if (Slot* s = Get(entity)) s->layer = layer;
}

void EntityWorld::SetName(platform::EntityHandle entity, std::string_view name) {
  if (Slot* s = Get(entity)) s->name = name;
}

void EntityWorld::RemoveGameUnit(platform::EntityHandle entity, std::string_view /*kind*/) {
  const int index = IndexOf(entity);
  if (index < 0) return;
  Slot& s = *slots_[static_cast<std::size_t>(index)];
  if (s.role != Role::Scene) WipeOut(index);
  s.alive = false;
  if (s.role == Role::Projectile) s.free_pending = true;
  if (s.role == Role::Car) s.car->HideModel(true);
  if (s.trigger >= 0) triggers_[static_cast<std::size_t>(s.trigger)].live = false;
  if (s.trigger >= 0)
    for (auto& slot : slots_)
      if (static_cast<std::size_t>(s.trigger) < slot->mover.inside.size() &&
          slot->mover.inside[static_cast<std::size_t>(s.trigger)] != 0)
        RemoveInside(slot->mover, s.trigger);
}

// --- ports and event graphs

bool EntityWorld::StartEventGraph(std::string_view path) {
  const SceneEventGraph* graph = scene_ ? scene_->FindGraph(path) : nullptr;
  if (graph == nullptr) {
    Problem("event graph " + std::string(path) + " is not in the scene");
    return false;
  }
  record_.Add("eventgraph start " + graph->path);
  for (const SceneWire& w : graph->wires)
    wires_.push_back({scene_slots_[static_cast<std::size_t>(w.from.entity)], w.from.port,
                      scene_slots_[static_cast<std::size_t>(w.to.entity)], w.to.port});
  graphs_.push_back({graph, 0, 0});
  return true;
}

void EntityWorld::RunGraphs(double dt) {
  for (std::size_t g = 0; g < graphs_.size(); ++g) {
    graphs_[g].clock += dt;
    while (graphs_[g].next < graphs_[g].graph->sequence.size()) {
      const SceneStep& step = graphs_[g].graph->sequence[graphs_[g].next];
      if (graphs_[g].clock < step.delay) break;
      graphs_[g].clock -= step.delay;
      ++graphs_[g].next;
      FireInput(scene_slots_[static_cast<std::size_t>(step.target.entity)], step.target.port,
                step.value);
    }
  }
}

void EntityWorld::FireOutput(platform::EntityHandle from, std::string_view port,
                             const platform::PortValue& value) {
  const int index = IndexOf(from);
  if (index < 0) return;
  // Wires started inside a callback join after this firing.
  const std::size_t count = wires_.size();
  for (std::size_t w = 0; w < count; ++w)
    if (wires_[w].from == index && wires_[w].from_port == port)
      FireInput(wires_[w].to, wires_[w].to_port, value);
}

void EntityWorld::FireInput(int index, std::string_view port, const platform::PortValue& value) {
  Slot& s = *slots_[static_cast<std::size_t>(index)];
  if (!s.alive) return;
  const platform::InputDecl* in = s.decl ? s.decl->FindInput(port) : nullptr;
  if (in == nullptr) {
    Problem("entity " + s.name + " has no input port " + std::string(port));
    return;
  }
  if (in->kind == platform::PortKind::Int && !std::holds_alternative<int>(value)) {
    s.script->Input(in->method, platform::PortValue{0});
    return;
  }
  s.script->Input(in->method, value);
}

// --- the frame

void EntityWorld::Step(double dt) {
  if (before_step_) before_step_();
  if (!scene_ || paused()) return;
  RunGraphs(dt);
  MoveCars(dt);
  MoveProjectiles(dt);
  Rank();
  Animate(dt);
  UpdateScripts(dt);
  for (auto& s : slots_)
    s->free_pending = false;
}

void EntityWorld::PauseRace(bool paused) {
  race_paused_ = paused;
  if (paused) return;
  for (int index : car_order_)
    if (slots_[static_cast<std::size_t>(index)]->alive)
      slots_[static_cast<std::size_t>(index)]->car->Pause(false);
}

void EntityWorld::MoveCars(double dt) {
  for (std::size_t c = 0; c < car_order_.size(); ++c) {
    const int index = car_order_[c];
    Slot& s = *slots_[static_cast<std::size_t>(index)];
    if (!s.alive) continue;
    CarModel& car = *s.car;
    s.noise_time -= dt;
    if (s.noise_time <= 0) {
      s.noise = 0.96 + 0.04 * rng_.Uniform();
      s.noise_time = 1.5;
    }
    const double curvature = PathAt(s.mover.path).CurvatureAt(s.mover.s);
    const bool was_transforming = car.transforming();
    const double ds = car.Drive(dt, curvature, s.noise);
    car.SetDrifting(car.moving() && car.drift_enabled() && curvature > 0.02 &&
                    car.Speed() > 0.6 * car.TopSpeed());
    if (was_transforming && !car.transforming())
      if (platform::CarScript* cs = CarScriptOf(index)) cs->ShapeShiftEnd();
    // The boost camera while sped up, the normal one otherwise.
    const int camera = car.speed_up_ratio() > 1 ? 2 : 1;
    if (car.IsPlayer() && camera != s.camera) {
      s.camera = camera;
      if (platform::CarScript* cs = CarScriptOf(index)) cs->SetCamera(camera);
    }
    if (ds > 0 && s.mover.placed && s.alive && car.moving()) Advance(index, ds);
  }
}

void EntityWorld::MoveProjectiles(double dt) {
  const std::size_t count = slots_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Slot& s = *slots_[i];
    if (!s.alive || s.role != Role::Projectile) continue;
    const double ds = s.speed * dt;
    Advance(static_cast<int>(i), ds);
    if (!s.alive) continue;
    s.travelled += ds;
    if (s.travelled >= s.range) {
      RemoveGameUnit(HandleOf(static_cast<int>(i)), "GeomEntity");
      continue;
    }
    TouchCars(static_cast<int>(i));
  }
}

void EntityWorld::TouchCars(int projectile) {
  Slot& p = *slots_[static_cast<std::size_t>(projectile)];
  for (std::size_t c = 0; c < car_order_.size() && p.alive; ++c) {
    const int index = car_order_[c];
    const Slot& car = *slots_[static_cast<std::size_t>(index)];
    const std::uint64_t bit = std::uint64_t{1} << c;
    if (index == p.shooter || !car.alive || car.car->IsHidden() || !car.car->active() ||
        car.mover.path != p.mover.path || (p.touched & bit) != 0)
      continue;
    const double before = Signed(car.mover.prev_equiv - p.mover.prev_equiv);
    const double now = Signed(car.mover.equiv - p.mover.equiv);
    const bool touch = std::fabs(now) <= kProjectileReach || (before > 0 && now < 0);
    if (!touch) continue;
    p.touched |= bit;
    if (p.script && p.decl->Defines(platform::kEnter)) p.script->Enter(HandleOf(index));
  }
}

void EntityWorld::Rank() {
  std::array<int, kMaxCars> order{};
  std::size_t ranked = 0;
  for (int index : car_order_) {
    const Slot& s = *slots_[static_cast<std::size_t>(index)];
    if (!s.alive || s.car->IsHidden() || !s.car->active() || s.car->disqualified()) continue;
    std::size_t k = ranked++;
    while (k > 0 && slots_[static_cast<std::size_t>(order[k - 1])]->mover.total < s.mover.total) {
      order[k] = order[k - 1];
      --k;
    }
    order[k] = index;
  }
  int place = 1;
  for (std::size_t k = 0; k < ranked; ++k)
    slots_[static_cast<std::size_t>(order[k])]->car->SetPlace(place++);
  for (int index : car_order_) {
    const Slot& s = *slots_[static_cast<std::size_t>(index)];
    if (!s.alive || s.car->IsHidden() || !s.car->active() || s.car->disqualified())
      s.car->SetPlace(place++);
  }
}

void EntityWorld::Animate(double dt) {
  for (int index : scene_slots_) {
    Slot& s = *slots_[static_cast<std::size_t>(index)];
    if (!s.alive) continue;
    const SceneEntity& e = scene_->entities[static_cast<std::size_t>(s.scene_index)];
    if (e.animation_length <= 0) continue;
    const double from = s.anim_time, to = from + dt;
    s.anim_time = std::fmod(to, e.animation_length);
    if (!s.script || !s.decl->Triggers) continue;
    for (const SceneMark& mark : e.marks) {
      const bool passed = (mark.at > from && mark.at <= to) ||
                          (to >= e.animation_length && mark.at <= to - e.animation_length);
      if (!passed) continue;
      for (const platform::TriggerDecl& t : *s.decl->Triggers)
        if (t.mark == mark.name) s.script->Trigger(t.method);
    }
  }
}

void EntityWorld::UpdateScripts(double dt) {
  for (int index : scene_slots_) {
    Slot& s = *slots_[static_cast<std::size_t>(index)];
    if (s.alive && s.script && s.decl->Defines(platform::kUpdate)) s.script->Update(dt);
  }
  for (std::size_t c = 0; c < car_order_.size(); ++c) {
    Slot& s = *slots_[static_cast<std::size_t>(car_order_[c])];
    if (s.alive && s.script && s.decl->Defines(platform::kUpdate)) s.script->Update(dt);
  }
  const std::size_t count = slots_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Slot& s = *slots_[i];
    if (s.alive && s.role == Role::Projectile && s.script && s.decl->Defines(platform::kUpdate))
      s.script->Update(dt);
  }
}

// --- moving along paths

double EntityWorld::Equivalent(const Mover& m) const {
  if (m.path == 0) return m.s;
  const ScenePath& p = scene_->paths[static_cast<std::size_t>(m.path)];
  const double main = PathAt(0).length();
  double span = p.to - p.from;
  if (span < 0) span += main;
  return PathAt(0).Wrap(p.from + span * m.s / p.path.length());
}

double EntityWorld::Signed(double delta) const {
  const double len = PathAt(0).length();
  double d = std::fmod(delta, len);
  if (d < 0) d += len;
  return d > len / 2 ? d - len : d;
}

void EntityWorld::AfterMove(Mover& m) {
  const double now = Equivalent(m);
  m.total += Signed(now - m.equiv);
  m.prev_equiv = m.equiv;
  m.equiv = now;
}

double EntityWorld::LaneOf(int index) const {
  const Slot& s = *slots_[static_cast<std::size_t>(index)];
  return s.car ? s.car->lane() : 0;
}

bool EntityWorld::Contains(const Trigger& t, double s) const {
  const TrackPath& path = PathAt(t.path);
  if (!path.closed()) return s >= t.a && s <= t.b;
  return path.Wrap(s - t.a) <= t.b - t.a;
}

void EntityWorld::Advance(int index, double ds) {
  Slot& s = *slots_[static_cast<std::size_t>(index)];
  Mover& m = s.mover;
  const double s_old = m.s;
  if (m.path == 0 && m.pending > 0) {
    const ScenePath& fork = scene_->paths[static_cast<std::size_t>(m.pending)];
    const double to_fork = PathAt(0).Wrap(fork.from - s_old);
    if (to_fork <= ds) {
      const unsigned serial = m.serial;
      Cross(index, s_old, to_fork);
      if (!s.alive || m.serial != serial) return;
      m.path = m.pending;
      m.pending = -1;
      m.s = std::min(ds - to_fork, fork.path.length());
      AfterMove(m);
      Retest(index);
      return;
    }
  }
  if (m.path != 0) {
    const ScenePath& p = scene_->paths[static_cast<std::size_t>(m.path)];
    const double len = p.path.length();
    if (s_old + ds >= len) {
      const unsigned serial = m.serial;
      Cross(index, s_old, len - s_old);
      if (!s.alive || m.serial != serial) return;
      m.path = 0;
      m.s = PathAt(0).Wrap(p.to + (s_old + ds - len));
      AfterMove(m);
      Retest(index);
      return;
    }
  }
  m.s = PathAt(m.path).Wrap(s_old + ds);
  AfterMove(m);
  Cross(index, s_old, ds);
}

void EntityWorld::BuildBuckets() {
  buckets_.assign(scene_->paths.size(), {});
  for (std::size_t p = 0; p < scene_->paths.size(); ++p) {
    const double length = scene_->paths[p].path.length();
    buckets_[p].resize(static_cast<std::size_t>(std::ceil(length / kBucket)) + 1);
  }
  for (std::size_t t = 0; t < triggers_.size(); ++t) {
    const Trigger& trig = triggers_[t];
    auto& buckets = buckets_[static_cast<std::size_t>(trig.path)];
    const long count = static_cast<long>(buckets.size());
    const long first = static_cast<long>(std::floor(trig.a / kBucket));
    const long last = std::min(first + count - 1, static_cast<long>(std::floor(trig.b / kBucket)));
    for (long k = first; k <= last; ++k)
      buckets[static_cast<std::size_t>(((k % count) + count) % count)].push_back(
          static_cast<int>(t));
  }
  seen_.assign(triggers_.size(), 0);
}

void EntityWorld::AddInside(Mover& m, int trigger) {
  m.inside[static_cast<std::size_t>(trigger)] = 1;
  m.inside_list.push_back(trigger);
}

void EntityWorld::RemoveInside(Mover& m, int trigger) {
  m.inside[static_cast<std::size_t>(trigger)] = 0;
  auto it = std::find(m.inside_list.begin(), m.inside_list.end(), trigger);
  if (it == m.inside_list.end()) return;
  *it = m.inside_list.back();
  m.inside_list.pop_back();
}

void EntityWorld::Cross(int index, double s_old, double ds) {
  Slot& s = *slots_[static_cast<std::size_t>(index)];
  Mover& m = s.mover;
  const int path = m.path;
  const unsigned serial = m.serial;
  const bool car = s.role == Role::Car;
  const double lane = LaneOf(index);
  const TrackPath& track = PathAt(path);
  const double length = track.length(), s_new = s_old + ds;
  const bool closed = track.closed();
  // Leaving: only the areas the mover is in; an area left is not entered again by this move.
  ++stamp_;
  for (std::size_t k = m.inside_list.size(); k-- > 0;) {
    if (k >= m.inside_list.size()) continue;
    const int t = m.inside_list[k];
    const Trigger& trig = triggers_[static_cast<std::size_t>(t)];
    if (trig.path != path) continue;
    const bool across = lane >= trig.lane_lo && lane <= trig.lane_hi;
    if (across && Meets(trig, s_new, s_new, length, closed)) continue;
    seen_[static_cast<std::size_t>(t)] = stamp_;
    RemoveInside(m, t);
    TriggerEvent(index, t, false);
    if (!s.alive || m.serial != serial) return;
  }
  // Entering: the areas of the stretches the move covers, once each.
  const auto& buckets = buckets_[static_cast<std::size_t>(path)];
  const long count = static_cast<long>(buckets.size());
  const long first = static_cast<long>(std::floor(s_old / kBucket));
  const long last = std::min(first + count - 1, static_cast<long>(std::floor(s_new / kBucket)));
  for (long k = first; k <= last; ++k) {
    const auto& bucket = buckets[static_cast<std::size_t>(((k % count) + count) % count)];
    for (std::size_t i = 0; i < bucket.size(); ++i) {
      const int t = bucket[i];
      if (seen_[static_cast<std::size_t>(t)] == stamp_) continue;
      seen_[static_cast<std::size_t>(t)] = stamp_;
      const Trigger& trig = triggers_[static_cast<std::size_t>(t)];
      if (m.inside[static_cast<std::size_t>(t)] != 0 || !trig.live || (!car && trig.touch))
        continue;
      if (lane < trig.lane_lo || lane > trig.lane_hi) continue;
      const bool now = Meets(trig, s_new, s_new, length, closed);
      if (!now && !Meets(trig, s_old, s_new, length, closed)) continue;
      AddInside(m, t);
      TriggerEvent(index, t, true);
      if (!s.alive || m.serial != serial) return;
      if (now || m.inside[static_cast<std::size_t>(t)] == 0) continue;
      // Passed wholly within this move.
      RemoveInside(m, t);
      TriggerEvent(index, t, false);
      if (!s.alive || m.serial != serial) return;
    }
  }
}

void EntityWorld::Retest(int index) {
  Slot& s = *slots_[static_cast<std::size_t>(index)];
  Mover& m = s.mover;
  const unsigned serial = m.serial;
  const bool car = s.role == Role::Car;
  const double lane = LaneOf(index);
  for (std::size_t t = 0; t < triggers_.size(); ++t) {
    const Trigger& trig = triggers_[t];
    const Slot& target = *slots_[static_cast<std::size_t>(trig.slot)];
    if (!target.alive || (!car && target.touch)) continue;
    const bool was = m.inside[t] != 0;
    const bool now =
        trig.path == m.path && lane >= trig.lane_lo && lane <= trig.lane_hi && Contains(trig, m.s);
    if (was == now) continue;
    if (now)
      AddInside(m, static_cast<int>(t));
    else
      RemoveInside(m, static_cast<int>(t));
    TriggerEvent(index, static_cast<int>(t), now);
    if (!s.alive || m.serial != serial) return;
  }
}

void EntityWorld::TriggerEvent(int mover, int trigger, bool enter) {
  Slot& target =
      *slots_[static_cast<std::size_t>(triggers_[static_cast<std::size_t>(trigger)].slot)];
  if (!target.script) return;
  const platform::EntityHandle other = HandleOf(mover);
  if (const platform::EntityEventDecl* e = target.decl->FindEntityEvent(enter ? "Enter" : "Leave"))
    target.script->EntityEvent(e->method, other, 0, 0);
  if (enter && target.touch && target.alive && Get(other) != nullptr) target.script->Enter(other);
}

void EntityWorld::WipeOut(int mover) {
  Slot& s = *slots_[static_cast<std::size_t>(mover)];
  const platform::EntityHandle other = HandleOf(mover);
  while (!s.mover.inside_list.empty()) {
    const std::size_t t = static_cast<std::size_t>(s.mover.inside_list.back());
    RemoveInside(s.mover, static_cast<int>(t));
    Slot& target = *slots_[static_cast<std::size_t>(triggers_[t].slot)];
    if (!target.alive || !target.script) continue;
    if (const platform::EntityEventDecl* e = target.decl->FindEntityEvent("WipeOut"))
      target.script->EntityEvent(e->method, other, 0, 0);
  }
}

void EntityWorld::PlaceCar(platform::EntityHandle car, const core::Vector3& position) {
  const int index = IndexOf(car);
  if (index < 0 || !scene_) return;
  Slot& s = *slots_[static_cast<std::size_t>(index)];
  Mover& m = s.mover;
  int best_path = 0;
  double best_s = 0, best_lat = 0, best_d2 = 1e300;
  for (std::size_t p = 0; p < scene_->paths.size(); ++p) {
    double lateral = 0, d2 = 0;
    const double at = scene_->paths[p].path.Project(position, &lateral, &d2);
    if (d2 < best_d2 - 1e-9) {
      best_d2 = d2;
      best_path = static_cast<int>(p);
      best_s = at;
      best_lat = lateral;
    }
  }
  m.path = best_path;
  m.s = best_s;
  m.pending = -1;
  ++m.serial;
  s.car->SetLane(std::clamp(best_lat, -kMaxLane, kMaxLane));
  if (!m.placed) {
    m.placed = true;
    m.equiv = m.prev_equiv = Equivalent(m);
    m.total = m.equiv;
  } else {
    AfterMove(m);
    m.prev_equiv = m.equiv;
  }
  Retest(index);
}

bool EntityWorld::FollowPath(platform::EntityHandle entity, std::string_view path, bool /*flag*/) {
  const int index = IndexOf(entity);
  if (index < 0 || !scene_) return false;
  const int target = scene_->FindPath(path);
  if (target < 0) {
    Problem("path " + std::string(path) + " is not in the scene");
    return false;
  }
  Slot& s = *slots_[static_cast<std::size_t>(index)];
  if (s.role == Role::Scene) return false;
  Mover& m = s.mover;
  if (target == m.path) {
    m.pending = -1;
    return true;
  }
  if (!m.placed) {
    m.pending = target == 0 ? -1 : target;
    return true;
  }
  if (target == 0) {
    m.s = Equivalent(m);
    m.path = 0;
    ++m.serial;
    AfterMove(m);
    Retest(index);
    return true;
  }
  const ScenePath& fork = scene_->paths[static_cast<std::size_t>(target)];
  const double main = PathAt(0).length();
  double span = fork.to - fork.from;
  if (span < 0) span += main;
  const double into = PathAt(0).Wrap(Equivalent(m) - fork.from);
  if (m.path == 0 && into > 0 && into < span) {
    // Already past the fork: join the path where the car stands.
    m.path = target;
    m.s = fork.path.length() * into / span;
    ++m.serial;
    AfterMove(m);
    Retest(index);
  } else {
    m.pending = target;
  }
  return true;
}

void EntityWorld::RevisePath(platform::EntityHandle entity) {
  Slot* s = Get(entity);
  if (s != nullptr && s->car) s->car->SetLane(0);
}

// --- contacts, items and projectiles

platform::EntityHandle EntityWorld::Shooter(platform::EntityHandle projectile) const {
  const Slot* s = Get(projectile);
  if (s == nullptr || s->shooter < 0) return {};
  const Slot& shooter = *slots_[static_cast<std::size_t>(s->shooter)];
  return shooter.alive ? HandleOf(s->shooter) : platform::EntityHandle{};
}

void EntityWorld::SetDamage(platform::EntityHandle projectile, double damage) {
  if (Slot* s = Get(projectile)) s->damage = damage;
}

void EntityWorld::Collide(platform::EntityHandle self, platform::EntityHandle other) {
  const int a = IndexOf(self), b = IndexOf(other);
  if (a < 0 || b < 0) return;
  Slot& s = *slots_[static_cast<std::size_t>(a)];
  Slot& o = *slots_[static_cast<std::size_t>(b)];
  if (s.script && s.decl->Defines(platform::kCollisionCallBack)) {
    s.script->CollisionCallBack(other);
    return;
  }
  if (!o.car) return;
  if (s.role == Role::Projectile) {
    Hit(a, b);
  } else if (s.knock) {
    if (o.car->TakeShield()) return;
    o.car->Knock(0.2);
    if (platform::CarScript* cs = CarScriptOf(b)) cs->CarContactSound();
  }
}

void EntityWorld::Hit(int projectile, int car) {
  Slot& p = *slots_[static_cast<std::size_t>(projectile)];
  Slot& target = *slots_[static_cast<std::size_t>(car)];
  p.damage = 0;
  if (p.script && p.decl->Defines(platform::kSetDamage)) p.script->SetDamage();
  if (target.car->TakeShield()) {
    record_.Add("shield " + target.name);
    return;
  }
  target.car->Knock(0.3);
  const int shooter = p.shooter;
  const bool by_player = shooter >= 0 && slots_[static_cast<std::size_t>(shooter)]->car &&
                         slots_[static_cast<std::size_t>(shooter)]->car->IsPlayer();
  if (platform::CarScript* cs = CarScriptOf(car)) {
    cs->Killedbyplayer(by_player);
    cs->CarDamage(p.damage);
    cs->PlayRoleSound(-1);
    cs->CarContactSound();
  }
  if (platform::CarScript* cs = CarScriptOf(shooter)) {
    cs->FontShow(7);
    if (by_player) cs->Task(p.behaviour == "missile" ? 1 : 6);
  }
}

int EntityWorld::CarAhead(int car, double max_distance) const {
  const Slot& me = *slots_[static_cast<std::size_t>(car)];
  const int place = me.car->Place() - 1;
  for (int index : car_order_) {
    const Slot& s = *slots_[static_cast<std::size_t>(index)];
    if (index == car || !s.alive || s.car->Place() != place || s.car->IsHidden()) continue;
    if (s.mover.total - me.mover.total > max_distance) return -1;
    return index;
  }
  return -1;
}

int EntityWorld::Launch(std::string_view behaviour, int shooter, double speed, double range) {
  int index = -1;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    const Slot& s = *slots_[i];
    if (s.role == Role::Projectile && !s.alive && !s.free_pending && s.behaviour == behaviour) {
      index = static_cast<int>(i);
      break;
    }
  }
  if (index < 0) {
    index = NewSlot(Role::Projectile);
    if (index < 0) return -1;
    Bind(index, behaviour);
    slots_[static_cast<std::size_t>(index)]->name = behaviour;
  }
  Slot& p = *slots_[static_cast<std::size_t>(index)];
  const Slot& from = *slots_[static_cast<std::size_t>(shooter)];
  p.generation = next_generation_++;
  p.alive = true;
  p.shooter = shooter;
  p.speed = speed;
  p.range = range;
  p.travelled = 0;
  p.damage = 0;
  p.touched = 0;
  Mover& m = p.mover;
  m.path = from.mover.path;
  m.s = from.mover.s;
  m.pending = -1;
  m.equiv = m.prev_equiv = from.mover.equiv;
  m.total = from.mover.total;
  m.placed = true;
  ++m.serial;
  std::fill(m.inside.begin(), m.inside.end(), std::uint8_t{0});
  m.inside_list.clear();
  if (p.script) p.script->Init(HandleOf(index));
  return index;
}

bool EntityWorld::FireItem(platform::EntityHandle car, int item_id) {
  const int index = IndexOf(car);
  if (index < 0) return false;
  Slot& s = *slots_[static_cast<std::size_t>(index)];
  CarModel& model = *s.car;
  const bool player = model.IsPlayer();
  int sound = 0;
  switch (item_id) {
    case 1: {
      if (Launch("missile", index, std::max(model.Speed(), 10.0) + kMissileSpeed, kMissileRange) <
          0)
        return false;
      if (platform::CarScript* cs = CarScriptOf(CarAhead(index, 1e9))) cs->FontShow(5);
      sound = 0;
      break;
    }
    case 2: {
      const int target = CarAhead(index, kBombRange);
      if (platform::CarScript* cs = CarScriptOf(target)) cs->FontShow(5);
      if (target >= 0 && !slots_[static_cast<std::size_t>(target)]->car->TakeShield()) {
        slots_[static_cast<std::size_t>(target)]->car->Knock(0.5);
        if (platform::CarScript* cs = CarScriptOf(target)) cs->Vertigo();
        if (platform::CarScript* cs = CarScriptOf(index)) {
          cs->FontShow(7);
          if (player) cs->Task(2);
        }
      }
      sound = 2;
      break;
    }
    case 3:
      model.SetSpeedUpRatio(kNitroRatio);
      model.SetSpeedChangeTime(kNitroTime);
      if (player)
        if (platform::CarScript* cs = CarScriptOf(index)) cs->Task(4);
      sound = 3;
      break;
    case 4:
      model.Shield(kShieldTime);
      sound = 4;
      break;
    case 5:
      if (Launch("tuoluo", index, std::max(model.Speed(), 10.0) + kTopSpeed, kTopRange) < 0)
        return false;
      sound = 5;
      break;
    case 6:
      model.Transform(model.setup().transform_model, kTransformAttack, kTransformTime,
                      kTransformSpeed);
      sound = 6;
      break;
    default:
      return false;
  }
  if (platform::CarScript* cs = CarScriptOf(index)) {
    cs->PlayRoleSound(sound);
    if (player) cs->Achive(item_id);
  }
  return true;
}

void EntityWorld::ReportSpeedChange(platform::EntityHandle car, double seconds) {
  if (platform::CarScript* cs = CarScriptOf(IndexOf(car))) cs->SetSpeedChange(seconds);
}

// --- the rest

void EntityWorld::SetVisible(platform::EntityHandle entity, bool visible) {
  Slot* s = Get(entity);
  if (s == nullptr || s->visible == visible) return;
  s->visible = visible;
  record_.Add("entity ", visible ? "show " : "hide ", s->name);
}

void EntityWorld::SetParameter(platform::EntityHandle entity, std::string_view name, double value) {
  Slot* s = Get(entity);
  if (s == nullptr) return;
  for (auto& [key, old] : s->parameters)
    if (key == name) {
      old = value;
      return;
    }
  s->parameters.emplace_back(std::string(name), value);
}

void EntityWorld::SendEntityMessage(int code, std::string_view text, platform::EntityHandle target,
                                    double value, int extra) {
  const Slot* s = Get(target);
  // Short numbers stay within the strings' own room: no allocation per message.
  record_.Add("message ", std::to_string(code), " ", text, " ",
              s ? std::string_view(s->name) : std::string_view("none"), " ",
              core::NumberChars(value).View(), " ", std::to_string(extra));
}

}  // namespace host
