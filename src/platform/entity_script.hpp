#pragma once
// What an engine entity's behaviour declares and the callbacks the engine makes
// on it. The logic implements EntityScript; the engine binds one per placed
// entity or created car, by the behaviour name the scene gives.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/entity_handle.hpp"

namespace platform {

class CarScript;

// Values of port wiring: "any" ports take whatever comes, "int" a whole number,
// "entity" an entity.
enum class PortKind { Any, Int, Entity };
using PortValue = std::variant<std::monostate, int, EntityHandle>;

// The whole number a port value holds, or 0.
inline int PortInt(const PortValue& v) {
  if (const int* i = std::get_if<int>(&v)) return *i;
  return 0;
}
// The entity a port value holds, or none.
inline EntityHandle PortEntity(const PortValue& v) {
  if (const EntityHandle* e = std::get_if<EntityHandle>(&v)) return *e;
  return {};
}

using PropertyValue = std::variant<bool, double, std::string>;

struct PropertyDecl {
  std::string name;
  PropertyValue value;
};
struct InputDecl {
  std::string port;
  std::string method;
  PortKind kind = PortKind::Any;
};
struct OutputDecl {
  std::string port;
  PortKind kind = PortKind::Int;
};
// "Enter", "Leave" or "WipeOut" and the method the engine calls for it.
struct EntityEventDecl {
  std::string event;
  std::string method;
};
// An animation mark and the method called when the animation passes it.
struct TriggerDecl {
  std::string mark;
  std::string method;
};
struct EditorDecl {
  std::string Icon;
  std::string Model;
  std::string Effect;
  int ShowBounds = 0;
};
struct EventsDecl {
  std::vector<InputDecl> Inputs;
  std::vector<OutputDecl> Outputs;
  std::vector<EntityEventDecl> EntityEvents;
};

// Callbacks a behaviour defines; the engine makes no call the behaviour does not define.
enum Callback : unsigned {
  kInit = 1u << 0,
  kUpdate = 1u << 1,
  kEnter = 1u << 2,
  kCollisionCallBack = 1u << 3,
  kSetDamage = 1u << 4,
};

// An absent table (std::nullopt) differs from an empty one for the level editor.
struct EntityDeclaration {
  std::string type;  // "Trigger" for level entities, empty for the car
  std::optional<std::vector<PropertyDecl>> Properties;
  EditorDecl Editor;
  std::optional<EventsDecl> Events;
  std::optional<std::vector<TriggerDecl>> Triggers;
  unsigned callbacks = kInit;

  // Whether the behaviour defines that callback.
  bool Defines(Callback c) const { return (callbacks & c) != 0; }
  // The declared input of a port, or nothing.
  const InputDecl* FindInput(std::string_view port) const {
    if (!Events) return nullptr;
    for (const auto& in : Events->Inputs)
      if (in.port == port) return &in;
    return nullptr;
  }
  // The declared handler of an area event, or nothing.
  const EntityEventDecl* FindEntityEvent(std::string_view event) const {
    if (!Events) return nullptr;
    for (const auto& e : Events->EntityEvents)
      if (e.event == event) return &e;
    return nullptr;
  }
};

// The callbacks the engine makes on a bound behaviour.
class EntityScript {
 public:
  virtual ~EntityScript() = default;
  virtual const EntityDeclaration& Declaration() const = 0;

  // Once, when the entity (or car) is created; self is its own entity.
  virtual void Init(EntityHandle self) = 0;
  virtual void Update(double /*dt*/) {}
  // Another entity touched this pick-up, obstacle or projectile.
  virtual void Enter(EntityHandle /*other*/) {}
  // The engine resolved a collision this entity asked for.
  virtual void CollisionCallBack(EntityHandle /*other*/) {}
  // A projectile is asked for its damage before a hit is applied.
  virtual void SetDamage() {}
  // An area event, to the method declared for it; 1 handled, 0 ignored.
  virtual int EntityEvent(std::string_view /*method*/, EntityHandle /*other*/, double /*p1*/,
                          double /*p2*/) {
    return 0;
  }
  // An input port fired, to the method declared for the port.
  virtual void Input(std::string_view /*method*/, const PortValue& /*value*/) {}
  // The entity's animation passed a mark, to the method declared for it.
  virtual void Trigger(std::string_view /*method*/) {}
  // The car's own callbacks; only the car behaviour has them.
  virtual CarScript* AsCarScript() { return nullptr; }
};

// The logic's side of binding: makes the behaviour a scene names.
class EntityScripts {
 public:
  virtual ~EntityScripts() = default;
  // Nothing when no behaviour of that name is registered.
  virtual std::unique_ptr<EntityScript> Create(std::string_view behaviour) = 0;
};

// Per-entity properties: the declared defaults overlaid with the level file's values.
class PropertyTable {
 public:
  // The value of a name, or nothing.
  const PropertyValue* Find(std::string_view name) const {
    for (const auto& [key, value] : entries_)
      if (key == name) return &value;
    return nullptr;
  }
  // Sets a name's value, adding the name at the end when it is new.
  void Set(std::string_view name, PropertyValue value) {
    for (auto& [key, old] : entries_)
      if (key == name) {
        old = std::move(value);
        return;
      }
    entries_.emplace_back(std::string(name), std::move(value));
  }
  // A flag reads a number as not-zero; a missing name gives the fallback.
  bool Flag(std::string_view name, bool fallback) const {
    const PropertyValue* v = Find(name);
    if (v == nullptr) return fallback;
    if (const bool* b = std::get_if<bool>(v)) return *b;
    if (const double* d = std::get_if<double>(v)) return *d != 0;
    return fallback;
  }
  // A number reads a flag as 0 or 1; a missing name gives the fallback.
  double Number(std::string_view name, double fallback) const {
    const PropertyValue* v = Find(name);
    if (v == nullptr) return fallback;
    if (const double* d = std::get_if<double>(v)) return *d;
    if (const bool* b = std::get_if<bool>(v)) return *b ? 1 : 0;
    return fallback;
  }
  // A text; a missing name or another type gives the fallback.
  std::string_view Text(std::string_view name, std::string_view fallback) const {
    const PropertyValue* v = Find(name);
    if (v == nullptr) return fallback;
    if (const std::string* s = std::get_if<std::string>(v)) return *s;
    return fallback;
  }
  // Every name and value, in the order they were set.
  const std::vector<std::pair<std::string, PropertyValue>>& Entries() const { return entries_; }

 private:
  std::vector<std::pair<std::string, PropertyValue>> entries_;
};

}  // namespace platform
