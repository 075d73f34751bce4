/*
 * Copies the outline and gradient properties to the control's font, both on activation and after a
 * property change.
 */
#include "ui/controls/static.hpp"

namespace ui {

Static::Static(Game& g) : ControlBehaviour(g) {
  properties = {{"outline", 0.0}, {"topcolor", "ffffffff"}, {"bottomcolor", "ffffffff"}};
}

platform::Result Static::EventInit(platform::ControlId id) {
  Resolve(id);
  return 1;
}

platform::Result Static::EventActive(const platform::Caller&) {
  ApplyStyle();
  return 1;
}

void Static::OnPropertyChange() {
  ApplyStyle();
}

void Static::ApplyStyle() {
  // Without a control the values simply stay in properties until a later call applies them.
  if (m_object == nullptr) return;
  m_object->SetFontOutline(properties.Number("outline"));
  m_object->SetFontGradient(properties.Text("topcolor"), properties.Text("bottomcolor"));
}

}  // namespace ui
