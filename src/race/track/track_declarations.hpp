#pragma once
// The declarations the track's entity behaviours share.

#include <optional>
#include <utility>
#include <vector>

#include "platform/entity_script.hpp"

namespace race {

// Disable and Enable inputs, Leave and Enter outputs, and the area events named.
inline platform::EventsDecl AreaEvents(bool wipe_out) {
  platform::EventsDecl events{
      {{"Disable", "Event_Disable", platform::PortKind::Any},
       {"Enable", "Event_Enable", platform::PortKind::Any}},
      {{"Leave", platform::PortKind::Entity}, {"Enter", platform::PortKind::Entity}},
      {{"Enter", "Event_Enter"}, {"Leave", "Event_Leave"}}};
  if (wipe_out) events.EntityEvents.push_back({"WipeOut", "Event_WipeOut"});
  return events;
}

// An area trigger of the track: the editor shows it as an area.
inline platform::EntityDeclaration AreaDeclaration(std::vector<platform::PropertyDecl> properties,
                                                   unsigned callbacks) {
  return {"Trigger",         std::move(properties), {"Editor/texture/area.dds", "", "", 0},
          AreaEvents(false), std::nullopt,          callbacks};
}

// The trigger model's properties every path area declares, before its own.
inline std::vector<platform::PropertyDecl> AreaProperties(std::vector<platform::PropertyDecl> own) {
  std::vector<platform::PropertyDecl> all{
      {"bTriggerOnce", false}, {"bEnable", true}, {"file", std::string()}};
  for (auto& p : own)
    all.push_back(std::move(p));
  return all;
}

// A thing cars touch that also hears area events and its wipe-outs.
inline platform::EntityDeclaration TouchDeclaration(
    unsigned callbacks, std::optional<std::vector<platform::TriggerDecl>> triggers = std::nullopt) {
  return {
      "Trigger", std::vector<platform::PropertyDecl>{}, {}, AreaEvents(true), std::move(triggers),
      callbacks};
}

}  // namespace race
