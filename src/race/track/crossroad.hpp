#pragma once
// crossroad: a junction where things other than the racing cars, such as projectiles
// following the track, have their path corrected.

#include "race/track/trigger_area.hpp"

namespace race {

class Crossroad final : public TriggerArea {
 public:
  using TriggerArea::TriggerArea;
  const platform::EntityDeclaration& Declaration() const override;
  int Event_Enter(platform::EntityHandle other, double p1, double p2) override;
  int Event_Leave(platform::EntityHandle other, double p1, double p2) override;
};

}  // namespace race
