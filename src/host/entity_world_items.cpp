// Contacts, fired items and projectile hits in the entity world.
#include "host/entity_world.hpp"

#include <algorithm>

namespace host {

namespace {

constexpr std::array<std::string_view, 2> kProjectileKinds = {"missile", "tuoluo"};

// What a fired item does in this model.
constexpr double kMissileSpeed = 20, kMissileRange = 600;
constexpr double kTopSpeed = 10, kTopRange = 400;
constexpr double kBombRange = 120;
constexpr double kNitroRatio = 1.5, kNitroTime = 3;
constexpr double kShieldTime = 5;
constexpr double kTransformAttack = 20, kTransformTime = 7, kTransformSpeed = 55;

}  // namespace

// The answer is an empty handle when the projectile has no shooter on record or the shooter is no
// longer alive, so a late hit never names a dead car.
platform::EntityHandle EntityWorld::Shooter(platform::EntityHandle projectile) const {
  const Slot* s = Get(projectile);
  if (s == nullptr || s->shooter < 0) return {};
  const Slot& shooter = *slots_[static_cast<std::size_t>(s->shooter)];
  return shooter.alive ? HandleOf(s->shooter) : platform::EntityHandle{};
}

void EntityWorld::SetDamage(platform::EntityHandle projectile, double damage) {
  if (Slot* s = Get(projectile)) s->damage = damage;
}

// The two sides are not alike: self decides what happens, and other only matters to the built-in
// rules if it has a car model. A script that defines its own collision callback replaces those
// rules completely, so neither Hit nor the knock below runs for it.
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
    // A shield uses up the whole contact: no knock and no sound.
    if (o.car->TakeShield()) return;
    o.car->Knock(0.2);
    if (platform::CarScript* cs = CarScriptOf(b)) cs->CarContactSound();
  }
}

// Damage is settled before the shield is tested, so the projectile's script runs even for a hit
// that the shield takes. After that the car is knocked, its own script is told, and last the
// shooter's.
void EntityWorld::Hit(int projectile, int car) {
  Slot& p = *slots_[static_cast<std::size_t>(projectile)];
  Slot& target = *slots_[static_cast<std::size_t>(car)];
  // Zeroed first so that a script which sets nothing deals 0 and not the amount of an earlier hit.
  // EntityWorld::SetDamage writes this same field, and CarDamage below reads it.
  p.damage = 0;
  if (p.script && p.decl->Defines(platform::kSetDamage)) p.script->SetDamage();
  if (target.car->TakeShield()) {
    record_.Add("shield " + target.name);
    return;
  }
  target.car->Knock(0.3);
  const int shooter = p.shooter;
  // The index test must come first, as a projectile without a shooter holds -1.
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

// Looks for the car exactly one place ahead: from place 3 it wants place 2. Dead and hidden cars
// are passed over, and nobody further ahead is taken in their stead. The answer is -1 when no car
// fits.
int EntityWorld::CarAhead(int car, double max_distance) const {
  const Slot& me = *slots_[static_cast<std::size_t>(car)];
  const int place = me.car->Place() - 1;
  for (int index : car_order_) {
    const Slot& s = *slots_[static_cast<std::size_t>(index)];
    if (index == car || !s.alive || s.car->Place() != place || s.car->IsHidden()) continue;
    // The totals run on over laps, so this is the gap in the race and not around the loop: totals
    // of 1000 and 1150 with a limit of 120 give no target.
    if (s.mover.total - me.mover.total > max_distance) return -1;
    return index;
  }
  return -1;
}

int EntityWorld::NewProjectile(std::string_view kind) {
  const int index = NewSlot(Role::Projectile);
  if (index < 0) return -1;
  Bind(index, kind);
  slots_[static_cast<std::size_t>(index)]->name = kind;
  return index;
}

// Stops at the first slot that cannot be made, so the pool may end up smaller than asked; Launch
// then tries to make what it lacks.
void EntityWorld::AddProjectiles(int per_kind) {
  for (std::string_view kind : kProjectileKinds)
    for (int i = 0; i < per_kind; ++i)
      if (NewProjectile(kind) < 0) return;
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
  if (index < 0) index = NewProjectile(behaviour);
  if (index < 0) return -1;
  Slot& p = *slots_[static_cast<std::size_t>(index)];
  const Slot& from = *slots_[static_cast<std::size_t>(shooter)];
  p.generation = next_generation_++;
  p.alive = true;
  ++projectiles_flying_;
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

// Returns false for a handle without a slot, an unknown item or a projectile that could not be
// launched; the sound and Achive calls at the end are then skipped.
bool EntityWorld::FireItem(platform::EntityHandle car, int item_id) {
  const int index = IndexOf(car);
  if (index < 0) return false;
  Slot& s = *slots_[static_cast<std::size_t>(index)];
  CarModel& model = *s.car;
  const bool player = model.IsPlayer();
  int sound = 0;
  switch (item_id) {
    case 1: {
      // The floor of 10 keeps a slow shooter's missile moving well: a car at 5 launches at 30, one
      // at 40 launches at 60.
      if (Launch("missile", index, std::max(model.Speed(), 10.0) + kMissileSpeed, kMissileRange) <
          0)
        return false;
      if (platform::CarScript* cs = CarScriptOf(CarAhead(index, 1e9))) cs->FontShow(5);
      sound = 0;
      break;
    }
    case 2: {
      // This item acts at once, without a projectile. With nobody in range it is still used up and
      // the method returns true; a shielded target gets FontShow(5) but no knock.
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

}  // namespace host
