/*
 * Looks up the symbol for the current channel and language on activation and sets it on the
 * control.
 */
#include "ui/controls/localizeddigital_symbol.hpp"

#include "ui/controls/localized_value.hpp"

namespace ui {

LocalizeddigitalSymbol::LocalizeddigitalSymbol(Game& g) : ControlBehaviour(g) {
  properties = LocalizedProperties();
}

platform::Result LocalizeddigitalSymbol::EventActive(const platform::Caller&) {
  const std::string value = GetValue();
  // An empty value leaves the symbol as it is; this happens without a channel name, or when the
  // lookup ends at an empty `_digital`.
  if (!value.empty() && m_object != nullptr) m_object->SetSymbol(value);
  return 1;
}

std::string LocalizeddigitalSymbol::GetValue() const {
  return GetLocalizedValue(ui().ChannelName(), ui().Language());
}

std::string LocalizeddigitalSymbol::GetLocalizedValue(std::string_view channel,
                                                      std::string_view language) const {
  return LocalizedValue(properties, channel, language);
}

}  // namespace ui
