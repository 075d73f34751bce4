// Loading a scene into the entity world and clearing it again.
#include "host/entity_world.hpp"

namespace host {

namespace {

constexpr double kReach = 1.5;  // metres around a point entity that a car touches
// Projectiles of each kind made with the scene; each car adds its own share.
constexpr int kProjectilePool = 8;

}  // namespace

// The slots and triggers are built first, then the wires, and Init runs last, when all of them are
// in place. Unload at the start lets a new scene replace a loaded one.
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
    // Declared defaults are set first and the scene entity's own values second, so for a key found
    // in both the scene has the last word.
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
      // An entity without length at 100 gets the range 98.5 to 101.5, while one of length 10 gets
      // exactly 100 to 110. An area 4 wide around lane 2 covers lanes 0 to 4; without a width the
      // lane limits are so far out that every lane matches.
      const double reach = e.length > 0 ? 0 : kReach;
      const double lo = e.area_width > 0 ? e.area_lane - e.area_width / 2 : -1e9;
      const double hi = e.area_width > 0 ? e.area_lane + e.area_width / 2 : 1e9;
      triggers_.push_back({index, e.path, e.at - reach, e.at + e.length + reach, lo, hi, s.touch});
    }
    scene_slots_.push_back(index);
  }
  for (int index : scene_slots_) {
    const Slot& s = *slots_[static_cast<std::size_t>(index)];
    // The decl is read here without a test of its own, so a slot that has a script must also have
    // a decl.
    if (s.script && s.decl->Defines(platform::kUpdate)) updating_scene_slots_.push_back(index);
    if (scene_->entities[static_cast<std::size_t>(s.scene_index)].animation_length > 0)
      animated_scene_slots_.push_back(index);
  }
  BuildBuckets();
  AddProjectiles(kProjectilePool);
  // Wires name entities by their index in the scene. The slots were pushed in that same order, so
  // scene_slots_ turns entity i into its slot index.
  for (const SceneWire& w : scene_->wires)
    wires_.push_back({scene_slots_[static_cast<std::size_t>(w.from.entity)], w.from.port,
                      scene_slots_[static_cast<std::size_t>(w.to.entity)], w.to.port});
  record_.Add("scene load " + scene_->scene);
  for (int index : scene_slots_) {
    Slot& s = *slots_[static_cast<std::size_t>(index)];
    // An entity that is no longer alive when its turn comes gets no Init.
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
  updating_scene_slots_.clear();
  animated_scene_slots_.clear();
  projectile_slots_.clear();
  projectiles_flying_ = 0;
  projectiles_freed_ = false;
  car_order_.clear();
  car_handles_.clear();
  triggers_.clear();
  buckets_.clear();
  seen_.clear();
  wires_.clear();
  graphs_.clear();
  paused_ = race_paused_ = false;
  // The scene goes last, since the record line and the behaviours still need it above. An empty
  // scene_ also makes a second Unload return at once.
  scene_.reset();
}

}  // namespace host
