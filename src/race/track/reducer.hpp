#pragma once
// reducer: slow ground; a car on it is slowed, cannot drift and shows the ground's
// wheel effect.

#include "race/track/trigger_area.hpp"

namespace race {

class Reducer final : public TriggerArea {
 public:
  using TriggerArea::TriggerArea;
  const platform::EntityDeclaration& Declaration() const override;
  int Event_Enter(platform::EntityHandle other, double p1, double p2) override;
  int Event_Leave(platform::EntityHandle other, double p1, double p2) override;
};

}  // namespace race
