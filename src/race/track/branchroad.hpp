#pragma once
// branchroad: sends cars, by chance, and other movers, when it acts on the player,
// down another path of the scene.

#include "race/track/trigger_area.hpp"

namespace race {

class Branchroad final : public TriggerArea {
 public:
  using TriggerArea::TriggerArea;
  const platform::EntityDeclaration& Declaration() const override;
  int Event_Enter(platform::EntityHandle other, double p1, double p2) override;
};

}  // namespace race
