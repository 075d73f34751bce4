#pragma once
// finish_line: the finish line's model, seen only in its own start layout.

#include <optional>

#include "race/entity_behaviour.hpp"

namespace race {

class FinishLine final : public EntityBehaviour {
 public:
  explicit FinishLine(Game& game) : EntityBehaviour(game) {}

  static const platform::EntityDeclaration& Decl();
  const platform::EntityDeclaration& Declaration() const override { return Decl(); }

  void Update(double dt) override;

  std::optional<bool> m_visible;
};

}  // namespace race
