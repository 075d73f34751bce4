/*
 * Links engine callbacks to a behaviour's methods and creates behaviours by registered name. Init
 * must run first, because the property methods look the entity up by the stored handle on each
 * call. Area events with unknown names return 0, and unknown inputs do nothing.
 */
#include "race/entity_behaviour.hpp"

#include "game.hpp"

namespace race {

EntityBehaviour::EntityBehaviour(Game& game) : game_(game) {}

void EntityBehaviour::Init(platform::EntityHandle self) {
  m_object = self;
  m_entitySys = &game_.entity_system;
}

int EntityBehaviour::EntityEvent(std::string_view method, platform::EntityHandle other, double p1,
                                 double p2) {
  if (method == "Event_Enter") return Event_Enter(other, p1, p2);
  if (method == "Event_Leave") return Event_Leave(other, p1, p2);
  if (method == "Event_WipeOut") return Event_WipeOut(other, p1, p2);
  return 0;
}

void EntityBehaviour::Input(std::string_view method, const platform::PortValue& value) {
  if (method == "Event_Disable") Event_Disable(value);
  if (method == "Event_Enable") Event_Enable(value);
}

platform::PropertyTable& EntityBehaviour::Properties() {
  platform::PropertyTable* p = game_.entity_system.Properties(m_object);
  // A write through this fallback table lands in the behaviour itself and reaches no entity.
  return p != nullptr ? *p : gone_;
}

bool EntityBehaviour::AreaEnabled() const {
  const platform::PropertyTable* p = game_.entity_system.Properties(m_object);
  // An entity without properties counts as enabled, the same answer as for an unset bEnable.
  return p == nullptr || p->Flag("bEnable", true);
}

void EntityBehaviour::Enable(bool enabled) {
  if (platform::PropertyTable* p = game_.entity_system.Properties(m_object))
    p->Set("bEnable", enabled);
}

void EntityBehaviour::SetTriggerOnce(bool once) {
  if (platform::PropertyTable* p = game_.entity_system.Properties(m_object))
    p->Set("bTriggerOnce", once);
  // Restarts the count even when the entity has no properties.
  m_iTriggerCount = 0;
}

void EntityBehaviourRegistry::Register(std::string name, Factory factory) {
  factories_[std::move(name)] = std::move(factory);
}

std::unique_ptr<platform::EntityScript> EntityBehaviourRegistry::Create(
    std::string_view behaviour) {
  auto it = factories_.find(behaviour);
  if (it == factories_.end()) return nullptr;
  return it->second();
}

}  // namespace race
