/*
 * Gives page behaviours their control lookups, their access to other pages and their back-key
 * answer. Lookups start from m_object, the control the behaviour is bound to, and a miss comes
 * back as null. The page calls turn a UiError into null as well, so a caller tests one pointer in
 * both cases.
 */
#include "ui/page.hpp"

#include "game.hpp"
#include "ui/control_constants.hpp"

namespace ui {

platform::UiSystem& Page::ui() const {
  return game.ui;
}

platform::Control* Page::Find(std::string_view name) const {
  if (m_object == nullptr) return nullptr;
  if (m_object->Name() == name) return m_object;
  // The subtree is searched first, so a name used both below this control and elsewhere in the
  // tree resolves to the nearer one.
  if (platform::Control* found = m_object->Find(name)) return found;
  // A behaviour on child 0 may look beyond its own child.
  for (platform::Control* root = m_object; root != nullptr; root = root->Parent())
    if (root->Parent() == nullptr) return root->Find(name);
  return nullptr;
}

namespace {

template <typename F>
platform::Control* Reach(Game& game, std::string_view name, const F& reach) {
  // Only UiError becomes null; other exceptions still reach the caller.
  try {
    return &reach(game.ui, name);
  } catch (const platform::UiError& e) {
    game.log.Print("page not reached: ", e.what());
    return nullptr;
  }
}

}  // namespace

platform::Control* Page::GetPage(std::string_view name) const {
  return Reach(game, name, [](platform::UiSystem& u, std::string_view n) -> platform::Control& {
    return u.GetPage(n);
  });
}

platform::Control* Page::OpenWindow(std::string_view name) const {
  return Reach(game, name, [](platform::UiSystem& u, std::string_view n) -> platform::Control& {
    return u.OpenWindow(n);
  });
}

platform::Control* Page::OpenDialog(std::string_view name) const {
  return Reach(game, name, [](platform::UiSystem& u, std::string_view n) -> platform::Control& {
    return u.OpenDialog(n);
  });
}

platform::Result Page::EventKeyUp(int key) {
  // Tested before the call below, since calling an empty std::function throws
  // std::bad_function_call.
  if (!back_) return platform::kNotDefined;
  if (key != kBackKey) return 0;
  // Inside the editor a page does nothing, and keeps the key.
  if (ui().InEditor()) return 1;
  return back_();
}

void Page::CloseSelf() {
  if (m_object != nullptr) ui().Close(*m_object);
}

}  // namespace ui
