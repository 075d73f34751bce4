/*
 * Tunes the shared motion for a row or a column, chosen by HorzScroll, and changes the children.
 * Changing items does not lay them out, so CalcLayout must follow.
 */
#include "ui/controls/listcontrol.hpp"

namespace ui {

Listcontrol::Listcontrol(Game& g) : ListMotion(g) {
  properties = {
      {"Margin", 12.0}, {"HorzScroll", true}, {"Speed", 2.0}, {"YOffset", 0.0}, {"BkGround", ""}};
}

ListTuning Listcontrol::Tuning() const {
  // A row brakes harder: in one frame 1000 drops to 925, against 975 in a column.
  if (Horizontal()) return {5000, 0.075, 20, true};
  return {5000, 0.025, 10, true};
}

void Listcontrol::AddItem(platform::Control& item) {
  if (m_object != nullptr) m_object->AddChild(item);
}

void Listcontrol::RemoveItem(platform::Control& item) {
  if (m_object != nullptr) m_object->RemoveChild(item);
}

void Listcontrol::ClearItem() {
  if (m_object != nullptr) m_object->RemoveAllChildren();
}

}  // namespace ui
