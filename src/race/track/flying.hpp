#pragma once
// flying: a jump; the player's car gets its banner and a count for the fly trophy.

#include "race/track/trigger_area.hpp"

namespace race {

class Flying final : public TriggerArea {
 public:
  using TriggerArea::TriggerArea;
  const platform::EntityDeclaration& Declaration() const override;
  int Event_Enter(platform::EntityHandle other, double p1, double p2) override;
  int Event_Leave(platform::EntityHandle other, double p1, double p2) override;
};

}  // namespace race
