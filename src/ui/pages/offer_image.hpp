#pragma once
// The picture of the shell's single more-games offer, shown only once the shell has
// registered it, so that the layout's own picture stays until then.

#include "platform/ui_system.hpp"

namespace ui {

inline constexpr const char* kOfferImage = "_moregame_image_";

inline void ShowOfferImage(platform::UiSystem& ui, platform::Control* image) {
  if (image != nullptr && ui.HasSymbol(kOfferImage)) image->SetSymbol(kOfferImage);
}

}  // namespace ui
