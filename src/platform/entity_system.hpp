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

  // Whether the level editor runs.
  virtual bool IsEditor() const = 0;

  // Lookup. Handles stay valid for the entity's life and are never reused.
  // A live entity by name; 0 when none has it.
  virtual EntityHandle Find(std::string_view name) const = 0;
  // Whether the entity is alive.
  virtual bool Exists(EntityHandle entity) const = 0;
  // The entity's name.
  virtual std::string_view Name(EntityHandle entity) const = 0;
  // The name of the behaviour the scene binds to the entity.
  virtual std::string_view Behaviour(EntityHandle entity) const = 0;
  // The entity's bound behaviour, or nothing.
  virtual EntityScript* Script(EntityHandle entity) = 0;
  // The entity's car component; nothing for an entity that is no car.
  virtual CarComponent* Car(EntityHandle entity) = 0;
  // The entity's property table: declared defaults overlaid with the scene's values.
  virtual PropertyTable* Properties(EntityHandle entity) = 0;
  // Where the entity is.
  virtual core::Vector3 Position(EntityHandle entity) const = 0;
  // Which way the entity faces.
  virtual core::Vector3 Forward(EntityHandle entity) const = 0;

  // Cars.
  // Makes a car with the behaviour "car", whose Init runs before this returns.
  virtual EntityHandle CreateCar(bool player) = 0;
  // Puts an entity into the race on a layer ("Player", "AI").
  virtual void AddGameUnit(EntityHandle entity, std::string_view layer) = 0;
  // Takes an entity out of the race (kind "GeomEntity" for pick-ups and projectiles).
  virtual void RemoveGameUnit(EntityHandle entity, std::string_view kind) = 0;
  // Renames an entity.
  virtual void SetName(EntityHandle entity, std::string_view name) = 0;

  // Event graphs and ports.
  // Starts the event graph of a path; false for an unknown graph.
  virtual bool StartEventGraph(std::string_view path) = 0;
  // Fires an output port of an entity along the graph's wiring.
  virtual void FireOutput(EntityHandle from, std::string_view port, const PortValue& value) = 0;

  // Contacts.
  // Asks for a collision between two entities; CollisionCallBack answers it.
  virtual void Collide(EntityHandle self, EntityHandle other) = 0;
  // Sends an entity along a named path; false for an unknown path.
  virtual bool FollowPath(EntityHandle entity, std::string_view path, bool flag) = 0;
  // Corrects a projectile's path where it crosses a branch.
  virtual void RevisePath(EntityHandle entity) = 0;
  // The car that shot a projectile.
  virtual EntityHandle Shooter(EntityHandle projectile) const = 0;
  // Sets the damage a projectile does when it hits.
  virtual void SetDamage(EntityHandle projectile, double damage) = 0;
  // Shows or hides an entity.
  virtual void SetVisible(EntityHandle entity, bool visible) = 0;
  // Sets a named parameter of an entity's engine side.
  virtual void SetParameter(EntityHandle entity, std::string_view name, double value) = 0;

  // Sends a numbered message to a car: code, text, target car, value, a last argument of 0.
  virtual void SendEntityMessage(int code, std::string_view text, EntityHandle target, double value,
                                 int extra) = 0;

  // Pauses every entity, car and projectile, or lets them go on.
  virtual void SetPaused(bool paused) = 0;
  // The race scene's part of a frame: event graphs, cars and projectiles moved with their
  // triggers and touches, places, animation marks, then Update of the scene's entities
  // in file order, the cars in creation order and the projectiles. Nothing without a scene.
  virtual void Step(double dt) = 0;
};

}  // namespace platform
