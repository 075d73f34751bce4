#pragma once
// The entity behaviour protocol of the race: the base of every behaviour the
// engine binds to a placed entity or a created car, and the registry through
// which the engine finds a behaviour by the name a scene gives.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "platform/entity_system.hpp"

class Game;

namespace race {

class EntityBehaviour : public platform::EntityScript {
 public:
  explicit EntityBehaviour(Game& game);

  // Keeps the entity and the entity system; a behaviour's own Init calls this first.
  void Init(platform::EntityHandle self) override;

  // Routes the declared area-event methods to Event_Enter, Event_Leave and Event_WipeOut.
  int EntityEvent(std::string_view method, platform::EntityHandle other, double p1,
                  double p2) override;
  virtual int Event_Enter(platform::EntityHandle /*other*/, double /*p1*/, double /*p2*/) {
    return 0;
  }
  virtual int Event_Leave(platform::EntityHandle /*other*/, double /*p1*/, double /*p2*/) {
    return 0;
  }
  virtual int Event_WipeOut(platform::EntityHandle /*other*/, double /*p1*/, double /*p2*/) {
    return 0;
  }

  // Handles Event_Disable and Event_Enable; a behaviour with more ports handles its
  // own first and passes the rest here.
  void Input(std::string_view method, const platform::PortValue& value) override;
  void Event_Disable(const platform::PortValue&) { Enable(false); }
  void Event_Enable(const platform::PortValue&) { Enable(true); }

  // The area trigger model: bEnable reads true until a level file or a port clears it.
  bool AreaEnabled() const;
  void Enable(bool enabled);
  void SetTriggerOnce(bool once);
  // The entity's properties; an empty table once the entity is gone.
  platform::PropertyTable& Properties();

  platform::EntityHandle m_object;
  platform::EntitySystem* m_entitySys = nullptr;
  int m_iTriggerCount = 0;

 protected:
  Game& game_;

 private:
  platform::PropertyTable gone_;
};

// The behaviour bound to an entity, as its own type; nothing when it has another. A final
// type is told by its type alone, which the frame can afford (the HUD asks for every car).
template <typename T>
T* BehaviourOf(platform::EntitySystem& entities, platform::EntityHandle entity) {
  platform::EntityScript* script = entities.Script(entity);
  if constexpr (std::is_final_v<T>) {
    return script != nullptr && typeid(*script) == typeid(T) ? static_cast<T*>(script) : nullptr;
  } else {
    return dynamic_cast<T*>(script);
  }
}

class EntityBehaviourRegistry final : public platform::EntityScripts {
 public:
  using Factory = std::function<std::unique_ptr<EntityBehaviour>()>;

  // A later registration of the same name replaces the earlier one.
  void Register(std::string name, Factory factory);
  bool Has(std::string_view name) const { return factories_.find(name) != factories_.end(); }
  std::unique_ptr<platform::EntityScript> Create(std::string_view behaviour) override;

 private:
  std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace race
