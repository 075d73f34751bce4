#pragma once
// resetarea: where a car that left the track is put back on it.

#include "race/track/trigger_area.hpp"

namespace race {

class Resetarea final : public TriggerArea {
 public:
  using TriggerArea::TriggerArea;
  const platform::EntityDeclaration& Declaration() const override;
  int Event_Enter(platform::EntityHandle other, double p1, double p2) override;
  int Event_Leave(platform::EntityHandle other, double p1, double p2) override;
};

}  // namespace race
