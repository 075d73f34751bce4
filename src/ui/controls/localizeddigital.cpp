/*
 * Puts a per-channel text on its control. EventInit resolves the control, and EventActive styles
 * it and then sets the text found for the current channel and language.
 */
#include "ui/controls/localizeddigital.hpp"

#include "ui/controls/localized_value.hpp"

namespace ui {

Localizeddigital::Localizeddigital(Game& g) : ControlBehaviour(g) {
  // Assigns the whole set, so it must come before the font properties are added.
  properties = LocalizedProperties();
  properties.Set("_outline", 0.0);
  properties.Set("_topcolor", std::string("ffffffff"));
  properties.Set("_bottomcolor", std::string("ffffffff"));
}

platform::Result Localizeddigital::EventInit(platform::ControlId id) {
  Resolve(id);
  return 1;
}

platform::Result Localizeddigital::EventActive(const platform::Caller&) {
  if (m_object == nullptr) return 1;
  m_object->SetFontOutline(properties.Number("_outline"));
  m_object->SetFontGradient(properties.Text("_topcolor"), properties.Text("_bottomcolor"));
  const std::string& fallback = properties.Text("_digital");
  // Stays on screen when GetValue is empty, as it is without a channel name. If both are empty,
  // the control keeps its text.
  if (!fallback.empty()) m_object->SetText(fallback);
  const std::string value = GetValue();
  if (!value.empty()) m_object->SetText(value);
  return 1;
}

std::string Localizeddigital::GetValue() const {
  return GetLocalizedValue(ui().ChannelName(), ui().Language());
}

std::string Localizeddigital::GetLocalizedValue(std::string_view channel,
                                                std::string_view language) const {
  return LocalizedValue(properties, channel, language);
}

}  // namespace ui
