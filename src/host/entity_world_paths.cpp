// Movers along the scene's paths: advancing, forks, placing a car, following a path.
#include "host/entity_world.hpp"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

constexpr double kMaxLane = 20;  // a car may be placed off the road

}  // namespace

// Maps a place on a side path to the main path in proportion to the distance covered. With a
// closed main path of 1000, a fork from 900 to 100 spans 200; at 200 of a side path 250 long the
// result is 900 + 160 = 1060, wrapped to 60.
double EntityWorld::Equivalent(const Mover& m) const {
  if (m.path == 0) return m.s;
  const ScenePath& p = scene_->paths[static_cast<std::size_t>(m.path)];
  const double main = PathAt(0).length();
  double span = p.to - p.from;
  if (span < 0) span += main;
  return PathAt(0).Wrap(p.from + span * m.s / p.path.length());
}

// Gives the shorter way round the main path. With a length of 1000, 900 becomes -100, -900 becomes
// 100, and exactly 500 stays 500.
double EntityWorld::Signed(double delta) const {
  const double len = PathAt(0).length();
  // fmod gives a delta within one length back as it is; most are, and are asked often.
  double d = std::fabs(delta) < len ? delta : std::fmod(delta, len);
  if (d < 0) d += len;
  return d > len / 2 ? d - len : d;
}

// Must follow each change of path or s, as it compares the new place with the stored one. Going
// from 990 to 10 on a main path of 1000 adds 20 to total, so total keeps growing across laps. A
// step of over half the main path would count as backwards.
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
  // Measuring from the trigger's start handles ranges that span the seam. For -1.5 to 1.5 on a
  // path of 1000, s = 999 gives 1000.5, wrapped to 0.5, which is within 3.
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
      // Cross can lead to the entity being put elsewhere, which PlaceCar and FollowPath mark by
      // raising serial. The rest of this step is then dropped so that it does not overwrite the
      // new place.
      if (!s.alive || m.serial != serial) return;
      m.path = m.pending;
      m.pending = -1;
      // What is left of the step is spent on the side path: with 2 to the fork and a step of 5,
      // the car enters at 3, but never beyond the path's end.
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
      // The overshoot carries on along the main path: from 98 on a side path of 100 that rejoins
      // at 400, a step of 5 ends at 403.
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
    // The small margin lets the earlier path win a near tie, so where a side path runs over the
    // main path the car is put on the main one.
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
    // The first placing has no earlier place to compare with, so total starts at the equivalent
    // place itself.
    m.equiv = m.prev_equiv = Equivalent(m);
    m.total = m.equiv;
  } else {
    AfterMove(m);
    // AfterMove has brought total up to date; levelling prev_equiv with equiv keeps the jump from
    // looking like distance driven in this step.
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
    // A car not yet placed has no position to convert, so only the wish is stored.
    m.pending = target == 0 ? -1 : target;
    return true;
  }
  if (target == 0) {
    // The equivalent place must be worked out while m.path still names the side path.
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
    // With a fork from 200 to 400 on the main path and a side path 250 long, a car at 300 is 100
    // into a span of 200 and joins at 125.
    m.s = fork.path.length() * into / span;
    ++m.serial;
    AfterMove(m);
    Retest(index);
  } else {
    // Advance makes the switch once the car is on the main path and reaches the fork. A car
    // standing exactly at the fork also waits here, and switches on its next step.
    m.pending = target;
  }
  return true;
}

void EntityWorld::RevisePath(platform::EntityHandle entity) {
  Slot* s = Get(entity);
  if (s != nullptr && s->car) s->car->SetLane(0);
}

}  // namespace host
