#pragma once
// What the track's area entities share (crossroad, flying, reset area, branch road, slow
// ground, boost pad, hammer): where the area stands, read once in Init, no work of their own
// per frame, and the answer to a mover leaving the area: 1 while the area is enabled.

#include "core/vector3.hpp"
#include "race/entity_behaviour.hpp"

namespace race {

class TriggerArea : public EntityBehaviour {
 public:
  using EntityBehaviour::EntityBehaviour;
  void Init(platform::EntityHandle self) override;
  void Update(double /*dt*/) override {}
  int Event_Leave(platform::EntityHandle other, double p1, double p2) override;

  core::Vector3 m_pos;
  core::Vector3 m_forward;

 protected:
  // The leave answer of an area that acts on movers other than the racing cars.
  int LeaveOfOtherMovers(platform::EntityHandle other) const;
};

}  // namespace race
