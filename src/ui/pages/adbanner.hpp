#pragma once
// adbanner: the more-games banner, sixteen buttons for the shell's four offers (one
// button per side for each offer), on whatever page its layout binds it to.

#include <array>

#include "ui/page.hpp"

namespace ui {

class Button;

inline constexpr int kBannerOffers = 4;

class AdBanner : public Page {
 public:
  explicit AdBanner(Game& game);

  platform::Result EventInit(platform::ControlId id) override;
  platform::Result EventActive(const platform::Caller& caller) override;
  // The banner never takes a key.
  platform::Result EventKeyUp(int key) override;
  int Event_GetIt1(const platform::ControlEvent& e);
  int Event_GetIt2(const platform::ControlEvent& e);
  int Event_GetIt3(const platform::ControlEvent& e);
  int Event_GetIt4(const platform::ControlEvent& e);

  // The buttons by side (left, right, top, bottom), offers 1 to 4 at 0 to 3.
  using Side = std::array<Button*, kBannerOffers>;
  Side left{}, right{}, top{}, bottom{};

 private:
  int GetIt(int offer);
};

}  // namespace ui
