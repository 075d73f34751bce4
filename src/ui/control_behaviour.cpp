/*
 * Carries out the shared calls on a behaviour's control, doing nothing when no control is bound.
 * Symbol and material keys are held in properties, so the Show methods take a property name and
 * pass the key found there to m_object.
 */
#include "ui/control_behaviour.hpp"

#include "game.hpp"

namespace ui {

platform::UiSystem& ControlBehaviour::ui() const {
  return game.ui;
}

void ControlBehaviour::Resolve(platform::ControlId id) {
  // An id that finds no control leaves the earlier binding in place.
  if (platform::Control* control = ui().ControlById(id)) m_object = control;
}

void ControlBehaviour::ShowSymbol(std::string_view property) {
  if (m_object != nullptr) m_object->SetSymbol(properties.Text(property));
}

void ControlBehaviour::ShowMaterial(std::string_view property) {
  if (m_object != nullptr) m_object->SetMaterial(properties.Text(property));
}

void ControlBehaviour::Broadcast(std::string_view event, int p0, int p1) {
  if (m_object != nullptr) ui().Broadcast(*m_object, event, p0, p1);
}

void ControlBehaviour::Log(std::string_view line) const {
  game.log.Print(line);
}

void EnableWithTint(platform::Control& control, bool enable) {
  control.EnableInput(enable);
  control.SetTint(enable ? platform::kTintNormal : platform::kTintGrey);
}

void ShowUtf8Text(platform::Control& control, std::string_view text) {
  control.SetUtf8Text(text);
  control.SetFontStyle(0, 65536);
}

void ControlBehaviour::EnableWithSymbol(bool enable) {
  if (m_object == nullptr) return;
  m_object->EnableInput(enable);
  if (enable)
    ShowSymbol("normal");
  else if (!properties.Text("disable").empty())
    ShowSymbol("disable");
}

void ControlBehaviour::SetNormalAndPress(std::string_view normal, std::string_view press) {
  // Both properties are stored first because ShowSymbol reads the key back from them; the old
  // picture would be shown otherwise.
  properties.Set("normal", std::string(normal));
  properties.Set("press", std::string(press));
  ShowSymbol("normal");
}

}  // namespace ui
