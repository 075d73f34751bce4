// Trigger areas: which a mover is in, and the enter, leave and wipe-out events it causes.
#include "host/entity_world.hpp"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

constexpr double kBucket = 10;  // metres of path per trigger bucket

}  // namespace

// Lists each trigger in every 10-metre bucket it touches, so that Cross looks only at those near a
// move instead of all of them.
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
    // The limit keeps an area longer than the path from being listed twice in one bucket.
    const long last = std::min(first + count - 1, static_cast<long>(std::floor(trig.b / kBucket)));
    // Bucket numbers can be negative or past the end, and % keeps the sign in C++: -1 of 11
    // buckets becomes 10, a valid index.
    for (long k = first; k <= last; ++k)
      buckets[static_cast<std::size_t>(((k % count) + count) % count)].push_back(
          static_cast<int>(t));
  }
  seen_.assign(triggers_.size(), 0);
}

// The flag answers whether a mover is in an area at once, and the list lets it be walked. Both
// must change together, which is why all entering and leaving goes through this pair of methods.
void EntityWorld::AddInside(Mover& m, int trigger) {
  m.inside[static_cast<std::size_t>(trigger)] = 1;
  m.inside_list.push_back(trigger);
}

// Fills the gap with the last entry, so the list has no fixed order.
void EntityWorld::RemoveInside(Mover& m, int trigger) {
  m.inside[static_cast<std::size_t>(trigger)] = 0;
  auto it = std::find(m.inside_list.begin(), m.inside_list.end(), trigger);
  if (it == m.inside_list.end()) return;
  *it = m.inside_list.back();
  m.inside_list.pop_back();
}

// Sends the events for a move of ds from s_old on the mover's current path, leaves before enters.
// s_new is not wrapped and may lie past the end of a closed path. After each event it stops if the
// script has killed or moved the mover, because the remaining stretch is then no longer its own.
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
  // Backwards, because RemoveInside moves the last entry into the gap and that one has been looked
  // at already.
  for (std::size_t k = m.inside_list.size(); k-- > 0;) {
    // A script may have shortened the list by more than the one entry.
    if (k >= m.inside_list.size()) continue;
    const int t = m.inside_list[k];
    const Trigger& trig = triggers_[static_cast<std::size_t>(t)];
    // Areas on other paths are left to Retest, which runs after a change of path.
    if (trig.path != path) continue;
    const bool across = lane >= trig.lane_lo && lane <= trig.lane_hi;
    // Testing the end point alone is enough here; a mover that changed lanes out of the area
    // leaves it too, even without going past its end.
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
      // An area spread over several buckets is handled once per call: the stamp marks it without
      // the array having to be cleared.
      if (seen_[static_cast<std::size_t>(t)] == stamp_) continue;
      seen_[static_cast<std::size_t>(t)] = stamp_;
      const Trigger& trig = triggers_[static_cast<std::size_t>(t)];
      if (m.inside[static_cast<std::size_t>(t)] != 0 || !trig.live || (!car && trig.touch))
        continue;
      if (lane < trig.lane_lo || lane > trig.lane_hi) continue;
      // The first test asks whether the move ends in the area, the second whether it touched it at
      // all. A move from 90 to 110 over an area from 98.5 to 101.5 fails the first and passes the
      // second, so it gets Enter and then Leave.
      const bool now = Meets(trig, s_new, s_new, length, closed);
      if (!now && !Meets(trig, s_old, s_new, length, closed)) continue;
      AddInside(m, t);
      TriggerEvent(index, t, true);
      if (!s.alive || m.serial != serial) return;
      // The script may have taken the mover out of the area already; then no Leave follows.
      if (now || m.inside[static_cast<std::size_t>(t)] == 0) continue;
      // Passed wholly within this move.
      RemoveInside(m, t);
      TriggerEvent(index, t, false);
      if (!s.alive || m.serial != serial) return;
    }
  }
}

// For jumps and changes of path, where no stretch was driven: goes through all triggers and sends
// an event only where the stored flag and the present position disagree. Areas jumped over send
// nothing.
void EntityWorld::Retest(int index) {
  Slot& s = *slots_[static_cast<std::size_t>(index)];
  Mover& m = s.mover;
  const unsigned serial = m.serial;
  const bool car = s.role == Role::Car;
  const double lane = LaneOf(index);
  for (std::size_t t = 0; t < triggers_.size(); ++t) {
    const Trigger& trig = triggers_[t];
    const Slot& target = *slots_[static_cast<std::size_t>(trig.slot)];
    // The flag of a dead target is left as it is, without a Leave.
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

// One entry can reach the target twice: first as a declared entity event, then through the
// script's Enter method.
void EntityWorld::TriggerEvent(int mover, int trigger, bool enter) {
  Slot& target =
      *slots_[static_cast<std::size_t>(triggers_[static_cast<std::size_t>(trigger)].slot)];
  if (!target.script) return;
  const platform::EntityHandle other = HandleOf(mover);
  if (const platform::EntityEventDecl* e = target.decl->FindEntityEvent(enter ? "Enter" : "Leave"))
    target.script->EntityEvent(e->method, other, 0, 0);
  // The event before may have removed the target or the mover, so both are looked up again.
  if (enter && target.touch && target.alive && Get(other) != nullptr) target.script->Enter(other);
}

// Takes the mover out of all its areas with WipeOut events in place of Leave. Each area is removed
// before its script runs, so the loop also gets past dead targets, and an area that a script adds
// meanwhile is handled too.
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

}  // namespace host
