#pragma once
// The per-channel choice shared by the per-channel text and image: one
// property per channel (or channel and language), `_digital` as the default.

#include <string>
#include <string_view>

#include "platform/ui_properties.hpp"

namespace ui {

// Every per-channel property, each empty by default, and `_digital`.
platform::Properties LocalizedProperties();

// The value for a channel and language; empty when the channel name is empty.
std::string LocalizedValue(const platform::Properties& properties, std::string_view channel,
                           std::string_view language);

}  // namespace ui
