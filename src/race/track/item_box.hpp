#pragma once
// item_box: gives the car that takes it a random item, then comes back after 3 s.

#include "race/entity_behaviour.hpp"

namespace race {

class ItemBox final : public EntityBehaviour {
 public:
  static constexpr double kRespawnSeconds = 3;

  using EntityBehaviour::EntityBehaviour;
  const platform::EntityDeclaration& Declaration() const override;
  void Init(platform::EntityHandle self) override;
  void Enter(platform::EntityHandle other) override;
  void Update(double dt) override;

  bool m_bVisible = true;  // the box can be taken
  double m_timer = 0;      // seconds since it was taken
};

}  // namespace race
