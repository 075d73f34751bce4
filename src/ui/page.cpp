#include "ui/page.hpp"

#include "game.hpp"

namespace ui {

platform::UiSystem& Page::ui() const {
  return game.ui;
}

platform::Control* Page::Find(std::string_view name) const {
  if (m_object == nullptr) return nullptr;
  if (m_object->Name() == name) return m_object;
  if (platform::Control* found = m_object->Find(name)) return found;
  // A behaviour on child 0 may look beyond its own child.
  for (platform::Control* root = m_object; root != nullptr; root = root->Parent())
    if (root->Parent() == nullptr) return root->Find(name);
  return nullptr;
}

void Page::CloseSelf() {
  if (m_object != nullptr) ui().Close(*m_object);
}

}  // namespace ui
