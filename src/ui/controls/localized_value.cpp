/*
 * Picks a text by channel and language: the key for both first, then the channel alone, then
 * `_digital`.
 */
#include "ui/controls/localized_value.hpp"

#include <array>

namespace ui {

namespace {

constexpr std::array<const char*, 20> kChannelKeys{
    "wp8",           "wp8_chs",         "wp8_en",         "wp8_mm",       "ios",
    "ios_chs",       "ios_en",          "ios_zevo",       "googleplay",   "googleplay_chs",
    "googleplay_en", "android_lorquin", "android_mm",     "android_jidi", "android_game189",
    "android_yyb",   "android_vesk2",   "android_unicom", "android_zevo", "android_xiaomi"};

}  // namespace

platform::Properties LocalizedProperties() {
  platform::Properties p;
  for (const char* key : kChannelKeys)
    p.Set(key, std::string());
  p.Set("_digital", std::string());
  return p;
}

std::string LocalizedValue(const platform::Properties& properties, std::string_view channel,
                           std::string_view language) {
  // Returns before the `_digital` fallback, so callers get nothing at all without a channel.
  if (channel.empty()) return {};
  std::string value;
  const std::string with_language = std::string(channel) + "_" + std::string(language);
  // The presence of the key decides, not its text: for ios and en, an ios_en that is present but
  // empty skips the ios text and leads straight to `_digital`.
  if (properties.Has(with_language))
    value = properties.Text(with_language);
  else if (!properties.Text(channel).empty())
    value = properties.Text(channel);
  if (value.empty()) value = properties.Text("_digital");
  return value;
}

}  // namespace ui
