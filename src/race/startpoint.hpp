#pragma once
// startpoint: a grid place of a start layout; creates the player's car or the AI
// car of the slot the event graph hands it.

#include "core/vector3.hpp"
#include "race/entity_behaviour.hpp"

namespace race {

class StartPoint final : public EntityBehaviour {
 public:
  explicit StartPoint(Game& game) : EntityBehaviour(game) {}

  static const platform::EntityDeclaration& Decl();
  const platform::EntityDeclaration& Declaration() const override { return Decl(); }

  void Init(platform::EntityHandle self) override;
  void Input(std::string_view method, const platform::PortValue& value) override;

  // The car made, or none when the level row names a missing racer or car.
  platform::EntityHandle Event_CreateAI(int slot);
  platform::EntityHandle Event_CreatePlayer(int value);

  core::Vector3 m_pos;
  core::Vector3 m_forward{0, 0, 1};

 private:
  void Place(platform::EntityHandle car, std::string_view name);
  void Reflection(platform::CarComponent& car);
};

}  // namespace race
