// The entity world's slots and handles, lookups, cars and what an entity shows.
#include "host/entity_world.hpp"

#include "core/format.hpp"

namespace host {

namespace {

// A handle id holds the slot index plus one in its low 12 bits and the slot's generation above
// them. Index 4 in generation 3 gives 3 * 4096 + 5 = 12293.
constexpr std::uint32_t kIndexBits = 12;
constexpr std::uint32_t kIndexMask = (1u << kIndexBits) - 1;
// 4095 - 1 = 4094 slots, so index plus one always fits in the 12 bits and never spills into the
// generation.
constexpr std::size_t kMaxSlots = kIndexMask - 1;
// Projectiles of each kind a car may have in flight at once: a missile lives up to 13 s.
constexpr int kProjectilesPerCar = 3;

}  // namespace

EntityWorld::EntityWorld(Record& record, unsigned long long seed) : record_(record), rng_(seed) {}

EntityWorld::~EntityWorld() {
  Unload();
}

void EntityWorld::Problem(std::string text) {
  record_.Add("problem " + text);
  problems_.push_back(std::move(text));
}

// Turns a handle into a slot index, or -1 when it is empty, out of range, dead or from an earlier
// generation. The other lookups go through here, so a stale handle never reaches whatever uses the
// slot now.
int EntityWorld::IndexOf(platform::EntityHandle entity) const {
  if (!entity) return -1;
  // Low bits of zero wrap round to the largest unsigned value here, which the range test then
  // rejects.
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

// Builds the handle from the slot's present generation, so the generation must be set before this
// is called. It does not check that the slot is alive.
platform::EntityHandle EntityWorld::HandleOf(int index) const {
  const Slot& s = *slots_[static_cast<std::size_t>(index)];
  return {(s.generation << kIndexBits) | (static_cast<std::uint32_t>(index) + 1)};
}

// Appends a slot that is not ready yet: the caller still has to give it a generation and mark it
// alive. Returns -1 when the table is full.
int EntityWorld::NewSlot(Role role) {
  if (slots_.size() >= kMaxSlots) return -1;
  auto slot = std::make_unique<Slot>();
  slot->role = role;
  // One flag for each trigger known now, all cleared; triggers added later are beyond the end of
  // this list, so readers must check its size.
  slot->mover.inside.assign(triggers_.size(), 0);
  slot->mover.inside_list.reserve(32);
  // Slots are held by pointer, so a Slot reference taken earlier stays valid when this vector
  // grows.
  slots_.push_back(std::move(slot));
  const int index = static_cast<int>(slots_.size()) - 1;
  if (role == Role::Projectile) projectile_slots_.push_back(index);
  return index;
}

void EntityWorld::Bind(int index, std::string_view behaviour) {
  Slot& s = *slots_[static_cast<std::size_t>(index)];
  s.behaviour = behaviour;
  if (scripts_ != nullptr) s.script = scripts_->Create(behaviour);
  // The declaration belongs to the script, so it is refreshed together with it and is null when
  // there is no script.
  s.decl = s.script ? &s.script->Declaration() : nullptr;
}

platform::CarScript* EntityWorld::CarScriptOf(int index) const {
  if (index < 0) return nullptr;
  const Slot& s = *slots_[static_cast<std::size_t>(index)];
  return s.script ? s.script->AsCarScript() : nullptr;
}

platform::EntityHandle EntityWorld::Find(std::string_view name) const {
  // A linear search in slot order: if living entities share a name, the one in the lowest slot is
  // found.
  for (std::size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i]->alive && slots_[i]->name == name) return HandleOf(static_cast<int>(i));
  return {};
}

// The view points into the slot's own string, so it must not be kept across a SetName on that
// entity. A dead handle gives an empty view.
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
  // Scene entities stand where their slot says; cars and projectiles store no position, theirs is
  // worked out from the path.
  return s->role == Role::Scene ? s->position : PositionOf(entity);
}

core::Vector3 EntityWorld::Forward(platform::EntityHandle entity) const {
  const Slot* s = Get(entity);
  if (s == nullptr) return {0, 0, 1};
  if (s->role == Role::Scene) return s->forward;
  return PathAt(s->mover.path).TangentAt(s->mover.s);
}

// Takes the path point at distance s and moves it sideways by the lane, in metres to the right:
// lane -2 lies two metres left of the path. A car is then raised by its ground height; anything
// that is not a car stays on the centre line.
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
  // Counts in lengths of path 0, even for an entity on another path: a total of 1500 m on a 1000 m
  // path is 1.5.
  return s->mover.total / PathAt(0).length();
}

double EntityWorld::TrackDistance(platform::EntityHandle a, platform::EntityHandle b) const {
  const Slot* from = Get(a);
  const Slot* to = Get(b);
  if (from == nullptr || to == nullptr) return 0;
  // Compares total distances, not places on the road, so two cars side by side but a lap apart are
  // a whole lap from each other. The result has no sign and does not tell who leads.
  return std::fabs(to->mover.total - from->mover.total);
}

// The player's lane is the middle of the screen, and a car's bar shifts by kPixelsPerLane for each
// metre its lane differs. With no living player's car the offset is measured from lane 0.
platform::BarAnchor EntityWorld::BarAnchorOf(platform::EntityHandle car) const {
  double lane = 0, player_lane = 0;
  for (int index : car_order_) {
    const Slot& s = *slots_[static_cast<std::size_t>(index)];
    if (s.alive && s.car->IsPlayer()) player_lane = s.car->lane();
  }
  if (const Slot* s = Get(car); s != nullptr && s->car) lane = s->car->lane();
  return {kScreenWidth / 2 + kPixelsPerLane * (lane - player_lane), 0, kScreenWidth, kScreenHeight};
}

void EntityWorld::PlaceAtProgress(platform::EntityHandle car, double progress) {
  Slot* s = Get(car);
  if (s == nullptr || !s->car || !scene_) return;
  const double length = PathAt(0).length();
  PlaceCar(car, PathAt(0).PointAt(PathAt(0).Wrap(progress * length)));
  // The place on the path is wrapped but the total is not: progress 1.25 on a 1000 m path keeps a
  // total of 1250, so the completed lap still counts. Written after PlaceCar so that this value is
  // the one that stands.
  s->mover.total = progress * length;
}

double EntityWorld::PathDistance(platform::EntityHandle entity) const {
  const Slot* s = Get(entity);
  return s ? s->mover.s : 0;
}

std::string_view EntityWorld::PathName(platform::EntityHandle entity) const {
  const Slot* s = Get(entity);
  if (s == nullptr || !scene_) return {};
  // A scene entity's path comes from its record in the scene, while a car or projectile reports
  // the path it is moving on.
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
  // A parameter that was never set reads as 0, the same as one set to 0.
  return 0;
}

std::vector<platform::EntityHandle> EntityWorld::Projectiles() const {
  std::vector<platform::EntityHandle> out;
  // Projectile slots outlive their flights, so those not in use are skipped.
  for (int index : projectile_slots_)
    if (slots_[static_cast<std::size_t>(index)]->alive) out.push_back(HandleOf(index));
  return out;
}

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
  // Generation and alive come before HandleOf and the CarModel: the car keeps this handle and asks
  // the world about itself with it, which works only if the handle resolves.
  s.generation = next_generation_++;
  s.alive = true;
  const platform::EntityHandle handle = HandleOf(index);
  s.car = std::make_unique<CarModel>(*this, handle, player);
  s.mover.equiv = s.mover.prev_equiv = 0;
  car_order_.push_back(index);
  car_handles_.push_back(handle);
  // Room for what this car will have in flight, so that firing never allocates in a race.
  AddProjectiles(kProjectilesPerCar);
  // Bound last, so that when Init runs the handle already resolves, the car component exists and
  // the car is in the race order.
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

// Retires an entity without erasing its slot, so the indexes of the others hold. A second call
// with the same handle does nothing, because IndexOf no longer accepts it.
void EntityWorld::RemoveGameUnit(platform::EntityHandle entity, std::string_view /*kind*/) {
  const int index = IndexOf(entity);
  if (index < 0) return;
  Slot& s = *slots_[static_cast<std::size_t>(index)];
  // Done while the entity is still alive, so its handle still resolves during the call.
  if (s.role != Role::Scene) WipeOut(index);
  s.alive = false;
  if (s.role == Role::Projectile) {
    // The slot is only marked here, not handed out again at once, while the count of flying
    // projectiles drops immediately.
    s.free_pending = true;
    --projectiles_flying_;
    projectiles_freed_ = true;
  }
  // A hidden car is no longer moving(), so code that still holds the component can't drive it or
  // fire from it.
  if (s.role == Role::Car) s.car->HideModel(true);
  if (s.trigger >= 0) triggers_[static_cast<std::size_t>(s.trigger)].live = false;
  // Takes the dead trigger out of the inside list of every slot that was in it. The size test
  // covers slots made before this trigger existed, whose flags may be shorter.
  if (s.trigger >= 0)
    for (auto& slot : slots_)
      if (static_cast<std::size_t>(s.trigger) < slot->mover.inside.size() &&
          slot->mover.inside[static_cast<std::size_t>(s.trigger)] != 0)
        RemoveInside(slot->mover, s.trigger);
}

void EntityWorld::SetVisible(platform::EntityHandle entity, bool visible) {
  Slot* s = Get(entity);
  // Only a real change is recorded; showing a visible entity again adds no line.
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

// Writes a record line and runs no script. A target that no longer resolves is recorded as "none"
// instead of being dropped.
void EntityWorld::SendEntityMessage(int code, std::string_view text, platform::EntityHandle target,
                                    double value, int extra) {
  const Slot* s = Get(target);
  // Short numbers stay within the strings' own room: no allocation per message.
  record_.Add("message ", std::to_string(code), " ", text, " ",
              s ? std::string_view(s->name) : std::string_view("none"), " ",
              core::NumberChars(value).View(), " ", std::to_string(extra));
}

}  // namespace host
