#pragma once
// checkpoint: one of the three lap gates of a start layout.

#include "race/entity_behaviour.hpp"

namespace race {

class CheckPoint final : public EntityBehaviour {
 public:
  explicit CheckPoint(Game& game) : EntityBehaviour(game) {}

  static const platform::EntityDeclaration& Decl();
  const platform::EntityDeclaration& Declaration() const override { return Decl(); }

  int Event_Enter(platform::EntityHandle other, double p1, double p2) override;
  int Event_Leave(platform::EntityHandle other, double p1, double p2) override;
};

}  // namespace race
