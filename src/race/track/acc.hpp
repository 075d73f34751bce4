#pragma once
// acc: a boost pad; a car that touches it while no speed change runs is sped up.

#include "race/track/trigger_area.hpp"

namespace race {

class Acc final : public TriggerArea {
 public:
  using TriggerArea::TriggerArea;
  const platform::EntityDeclaration& Declaration() const override;
  void Init(platform::EntityHandle self) override;
  void Enter(platform::EntityHandle other) override;
};

}  // namespace race
