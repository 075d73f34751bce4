#pragma once
// reversepath: a loop section; the cars in it drive the loop, and the player's camera
// turns with the car.

#include "race/entity_behaviour.hpp"

namespace platform {
class RaceCamera;
}

namespace race {

class Reversepath final : public EntityBehaviour {
 public:
  using EntityBehaviour::EntityBehaviour;
  const platform::EntityDeclaration& Declaration() const override;
  void Init(platform::EntityHandle self) override;
  int Event_Enter(platform::EntityHandle other, double p1, double p2) override;
  int Event_Leave(platform::EntityHandle other, double p1, double p2) override;

  platform::RaceCamera* m_camera = nullptr;  // none inside the level editor

 private:
  int Loop(platform::EntityHandle other, bool on);
};

}  // namespace race
