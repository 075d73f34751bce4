#pragma once
// boxingglove: a glove that punches out on its animation and hits only during the punch.

#include "race/entity_behaviour.hpp"

namespace race {

class Boxingglove final : public EntityBehaviour {
 public:
  using EntityBehaviour::EntityBehaviour;
  const platform::EntityDeclaration& Declaration() const override;
  void Init(platform::EntityHandle self) override;
  void Enter(platform::EntityHandle other) override;
  void Trigger(std::string_view method) override;
  void AnimStart() { m_bActive = true; }
  void AnimEnd() { m_bActive = false; }
  int Event_Enter(platform::EntityHandle other, double p1, double p2) override;
  int Event_Leave(platform::EntityHandle other, double p1, double p2) override;
  int Event_WipeOut(platform::EntityHandle /*other*/, double, double) override { return 1; }

  bool m_bActive = false;  // the glove is punching
};

}  // namespace race
