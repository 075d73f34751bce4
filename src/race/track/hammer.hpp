#pragma once
// hammer: a swinging hammer that hits the cars it touches.

#include "race/track/trigger_area.hpp"

namespace race {

class Hammer final : public TriggerArea {
 public:
  using TriggerArea::TriggerArea;
  const platform::EntityDeclaration& Declaration() const override;
  void Init(platform::EntityHandle self) override;
  void Enter(platform::EntityHandle other) override;
};

}  // namespace race
