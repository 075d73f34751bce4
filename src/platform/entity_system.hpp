#pragma once
// The engine's entity system as the race logic calls it: entities with property
// tables, ports and event graphs, trigger areas, contacts and collisions,
// entity messages to cars, lookup by id and name, and car creation.

#include <string_view>

#include "core/vector3.hpp"
#include "platform/car_component.hpp"
#include "platform/entity_handle.hpp"
#include "platform/entity_script.hpp"

namespace platform {

class EntitySystem {
 public:
  virtual ~EntitySystem() = default;

  virtual bool IsEditor() const = 0;  // the level editor is running

  // Lookup. Handles stay valid for the entity's life and are never reused.
  virtual EntityHandle Find(std::string_view name) const = 0;  // 0 when no live entity has it
  virtual bool Exists(EntityHandle entity) const = 0;
  virtual std::string_view Name(EntityHandle entity) const = 0;
  virtual std::string_view Behaviour(EntityHandle entity) const = 0;
  virtual EntityScript* Script(EntityHandle entity) = 0;  // its bound behaviour, or nothing
  virtual CarComponent* Car(EntityHandle entity) = 0;     // nothing for an entity that is no car
  virtual PropertyTable* Properties(EntityHandle entity) = 0;
  virtual core::Vector3 Position(EntityHandle entity) const = 0;
  virtual core::Vector3 Forward(EntityHandle entity) const = 0;

  // Cars: made with the behaviour "car", whose Init runs before this returns.
  virtual EntityHandle CreateCar(bool player) = 0;
  virtual void AddGameUnit(EntityHandle entity, std::string_view layer) = 0;  // "Player", "AI"
  // Takes an entity out of the race (kind "GeomEntity" for pick-ups and projectiles).
  virtual void RemoveGameUnit(EntityHandle entity, std::string_view kind) = 0;
  virtual void SetName(EntityHandle entity, std::string_view name) = 0;

  // Event graphs and ports.
  virtual bool StartEventGraph(std::string_view path) = 0;  // false for an unknown graph
  virtual void FireOutput(EntityHandle from, std::string_view port, const PortValue& value) = 0;

  // Contacts.
  virtual void Collide(EntityHandle self, EntityHandle other) = 0;
  virtual bool FollowPath(EntityHandle entity, std::string_view path, bool flag) = 0;
  virtual void RevisePath(EntityHandle entity) = 0;  // a crossing corrects a projectile's path
  virtual EntityHandle Shooter(EntityHandle projectile) const = 0;
  virtual void SetDamage(EntityHandle projectile, double damage) = 0;
  virtual void SetVisible(EntityHandle entity, bool visible) = 0;
  virtual void SetParameter(EntityHandle entity, std::string_view name, double value) = 0;

  // A numbered message to a car: code, text, target car, value, a last argument of 0.
  virtual void SendEntityMessage(int code, std::string_view text, EntityHandle target, double value,
                                 int extra) = 0;

  // While paused no entity updates and no car or projectile moves.
  virtual void SetPaused(bool paused) = 0;
  // The race scene's part of a frame: event graphs, cars and projectiles moved with their
  // triggers and touches, places, animation marks, then Update of the scene's entities
  // in file order, the cars in creation order and the projectiles. Nothing without a scene.
  virtual void Step(double dt) = 0;
};

}  // namespace platform
