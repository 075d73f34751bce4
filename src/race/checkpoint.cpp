/*
 * Reports a competitor's entry into a lap gate to that car. Event_Enter first checks that the area
 * is enabled and that the gate belongs to the current start layout, so gates of other layouts stay
 * silent. It then finds the car through the race manager and passes the gate's id to
 * Car::Checkpoint.
 */
#include "race/checkpoint.hpp"

#include "game.hpp"
#include "race/car.hpp"

namespace race {

namespace {

platform::EntityDeclaration MakeDecl() {
  using platform::PortKind;
  platform::EntityDeclaration d;
  d.type = "Trigger";
  d.Properties = std::vector<platform::PropertyDecl>{
      {"bTriggerOnce", false}, {"bEnable", true}, {"file", std::string()},
      {"factor", 0.2},         {"id", 1.0},       {"levelenableid", 1.0}};
  d.Editor = {"Editor/texture/area.dds", "", "", 0};
  platform::EventsDecl e;
  // These method names must match the strings that EntityBehaviour compares in Input and
  // EntityEvent; a name it does not know is ignored.
  e.Inputs = {{"Disable", "Event_Disable", PortKind::Any},
              {"Enable", "Event_Enable", PortKind::Any}};
  e.Outputs = {{"Leave", PortKind::Entity}, {"Enter", PortKind::Entity}};
  e.EntityEvents = {{"Enter", "Event_Enter"}, {"Leave", "Event_Leave"}};
  d.Events = std::move(e);
  d.callbacks = platform::kInit;
  return d;
}

}  // namespace

const platform::EntityDeclaration& CheckPoint::Decl() {
  static const platform::EntityDeclaration decl = MakeDecl();
  return decl;
}

int CheckPoint::Event_Enter(platform::EntityHandle other, double, double) {
  if (!AreaEnabled()) return 0;
  const platform::PropertyTable& p = Properties();
  if (static_cast<int>(p.Number("levelenableid", 1)) != game_.race_manager.m_levelenableid)
    return 0;
  if (game_.race_manager.IsCompetitor(other)) {
    const int id = static_cast<int>(p.Number("id", 1));
    // The id comes from the entity's properties, so a wrong one is logged with the entity's name
    // and the car is not told. The event still returns 1.
    if (id < 1 || id > 3) {
      game_.log.Print("checkpoint " + std::string(game_.entity_system.Name(m_object)) + " has id " +
                      std::to_string(id) + ", not 1 to 3");
    } else if (Car* car = game_.race_manager.CarOf(other)) {
      car->Checkpoint(id);
    }
  }
  return 1;
}

int CheckPoint::Event_Leave(platform::EntityHandle, double, double) {
  return AreaEnabled() ? 1 : 0;
}

}  // namespace race
