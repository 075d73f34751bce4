#pragma once
// The shell's more-games offers as the ad pages show them: the single offer's
// picture, drawn only once the shell has registered it so that the layout's own
// picture stays until then, and an offer opened with its analytics event.

#include <string_view>

#include "platform/bridge.hpp"
#include "platform/ui_system.hpp"

namespace ui {

inline constexpr const char* kOfferImage = "_moregame_image_";

inline void ShowOfferImage(platform::UiSystem& ui, platform::Control* image) {
  if (image != nullptr && ui.HasSymbol(kOfferImage)) image->SetSymbol(kOfferImage);
}

// Asks the shell to open offer `slot` (0 the single offer, 1 to 4 the banner's) and
// reports the click.
inline int OpenOffer(platform::Bridge& bridge, int slot, std::string_view event) {
  bridge.OpenGameInstall(slot);
  bridge.EventNotice(event);
  return 1;
}

}  // namespace ui
