// One frame of the entity world: driving, projectiles, places, animation marks, updates.
#include "host/entity_world.hpp"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

constexpr double kProjectileReach = 2;  // metres at which a projectile touches a car

}  // namespace

void EntityWorld::Step(double dt) {
  if (before_step_) before_step_();
  if (!scene_ || paused()) return;
  RunGraphs(dt);
  MoveCars(dt);
  MoveProjectiles(dt);
  Rank();
  Animate(dt);
  UpdateScripts(dt);
  if (!projectiles_freed_) return;
  projectiles_freed_ = false;
  for (int index : projectile_slots_)
    slots_[static_cast<std::size_t>(index)]->free_pending = false;
}

// Resuming clears only the shell's flag and each live car's own pause. The logic's paused_ stays
// as it was and can still hold the race.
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
    const TrackPath& path = PathAt(s.mover.path);
    const TrackPath::Spot spot = path.Locate(s.mover.s, s.mover.segment);
    s.mover.segment = spot.segment;
    const double curvature = path.CurvatureAt(spot);
    // Drivers brake ahead of the curves they see coming.
    double limit = car.CornerSpeed(curvature);
    path.VerticesAhead(spot, car.SightDistance(), [&](double ahead, double k) {
      limit = std::min(limit, car.SpeedBefore(k, ahead));
    });
    const bool was_transforming = car.transforming();
    const double ds = car.Drive(dt, limit, s.noise);
    car.SetDrifting(car.moving() && car.drift_enabled() && car.Sliding(curvature));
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
  if (projectiles_flying_ == 0) return;
  // A launch meanwhile appends to the pool; those wait for the next frame.
  const std::size_t count = projectile_slots_.size();
  for (std::size_t k = 0; k < count; ++k) {
    const int i = projectile_slots_[k];
    Slot& s = *slots_[static_cast<std::size_t>(i)];
    if (!s.alive) continue;
    const double ds = s.speed * dt;
    Advance(i, ds);
    if (!s.alive) continue;
    s.travelled += ds;
    if (s.travelled >= s.range) {
      RemoveGameUnit(HandleOf(i), "GeomEntity");
      continue;
    }
    TouchCars(i);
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
    // Only a car ahead is reached: it was ahead before this move, close enough for the move
    // to reach it, and is now within reach or passed.
    const double before = Signed(car.mover.prev_equiv - p.mover.prev_equiv);
    const double now = Signed(car.mover.equiv - p.mover.equiv);
    const double step = Signed(p.mover.equiv - p.mover.prev_equiv);
    // A car 3 m ahead with a projectile step of 2 m passes the second test, as 3 <= 2 + 2. If the
    // car moved 0.5 m itself, it is now 1.5 m ahead, within reach, and is touched.
    const bool touch = before >= 0 && before <= step + kProjectileReach && now <= kProjectileReach;
    if (!touch) continue;
    // Marked before Enter runs, so a projectile that flies on does not touch the same car again.
    // If Enter removes it, the loop ends on p.alive.
    p.touched |= bit;
    if (p.script && p.decl->Defines(platform::kEnter)) p.script->Enter(HandleOf(index));
  }
}

// An insertion sort by total distance, furthest first. Totals of 300, 500 and 400 get places 3, 1
// and 2; equal totals keep car order.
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
    // Must match the test that skips cars in the first loop, so that each car gets exactly one
    // place. Those left out come after the ranked ones.
    if (!s.alive || s.car->IsHidden() || !s.car->active() || s.car->disqualified())
      s.car->SetPlace(place++);
  }
}

void EntityWorld::Animate(double dt) {
  for (int index : animated_scene_slots_) {
    Slot& s = *slots_[static_cast<std::size_t>(index)];
    if (!s.alive) continue;
    const SceneEntity& e = scene_->entities[static_cast<std::size_t>(s.scene_index)];
    const double from = s.anim_time, to = from + dt;
    s.anim_time = to < e.animation_length ? to : std::fmod(to, e.animation_length);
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
  for (int index : updating_scene_slots_) {
    Slot& s = *slots_[static_cast<std::size_t>(index)];
    if (s.alive && s.script) s.script->Update(dt);
  }
  for (std::size_t c = 0; c < car_order_.size(); ++c) {
    Slot& s = *slots_[static_cast<std::size_t>(car_order_[c])];
    if (s.alive && s.script && s.decl->Defines(platform::kUpdate)) s.script->Update(dt);
  }
  const std::size_t count = projectiles_flying_ > 0 ? projectile_slots_.size() : 0;
  for (std::size_t k = 0; k < count; ++k) {
    Slot& s = *slots_[static_cast<std::size_t>(projectile_slots_[k])];
    if (s.alive && s.script && s.decl->Defines(platform::kUpdate)) s.script->Update(dt);
  }
}

}  // namespace host
