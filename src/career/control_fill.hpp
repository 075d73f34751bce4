#pragma once
// Small writes into a named control below a cloned button; a name the layout lacks
// is skipped, so a thinner layout still shows what it has.

#include <string>
#include <string_view>

#include "core/format.hpp"
#include "platform/ui_system.hpp"

namespace career {

inline void ShowNamed(platform::Control& root, std::string_view name, bool visible) {
  if (platform::Control* c = root.Find(name)) c->Show(visible);
}

inline void NumberNamed(platform::Control& root, std::string_view name, int value) {
  if (platform::Control* c = root.Find(name)) c->SetText(core::NumberText(value));
}

inline void SymbolNamed(platform::Control& root, std::string_view name, std::string_view key) {
  if (platform::Control* c = root.Find(name)) c->SetSymbol(key);
}

template <typename T>
T* BehaviourNamed(platform::Control& root, std::string_view name) {
  return platform::BehaviourAs<T>(root.Find(name));
}

}  // namespace career
