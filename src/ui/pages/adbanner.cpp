/*
 * Puts offer icons on the four sides of the banner and opens the offer whose button is clicked.
 * Control names built from side and offer serve twice, to bind handlers in the constructor and to
 * find the buttons in EventInit; EventActive then sets the icons on the buttons found. Arrays
 * count offers from 0, icon keys and GetIt from 1.
 */
#include "ui/pages/adbanner.hpp"

#include <string>

#include "game.hpp"
#include "ui/controls/button.hpp"
#include "ui/pages/offers.hpp"

namespace ui {

namespace {

constexpr const char* kNumbers[kBannerOffers] = {"one", "two", "three", "four"};

// offer indexes kNumbers directly, so it must be 0 to 3: "left" with 2 gives
// "mg_banner_left_three".
std::string ButtonName(const char* side, int offer) {
  return std::string("mg_banner_") + side + "_" + kNumbers[offer];
}

}  // namespace

AdBanner::AdBanner(Game& g) : Page(g) {
  using Handler = int (AdBanner::*)(const platform::ControlEvent&);
  // Must keep the order of kNumbers: n = 1 binds the "_two" buttons to Event_GetIt2, which opens
  // offer 2.
  constexpr Handler kHandlers[kBannerOffers] = {&AdBanner::Event_GetIt1, &AdBanner::Event_GetIt2,
                                                &AdBanner::Event_GetIt3, &AdBanner::Event_GetIt4};
  for (const char* side : {"left", "right", "top", "bottom"})
    for (int n = 0; n < kBannerOffers; ++n)
      On(ButtonName(side, n), kHandlers[n]);
}

platform::Result AdBanner::EventInit(platform::ControlId) {
  const std::pair<const char*, Side*> sides[] = {
      {"left", &left}, {"right", &right}, {"top", &top}, {"bottom", &bottom}};
  for (const auto& [side, list] : sides)
    for (int n = 0; n < kBannerOffers; ++n)
      (*list)[static_cast<std::size_t>(n)] = Control<Button>(ButtonName(side, n));
  return 1;
}

platform::Result AdBanner::EventActive(const platform::Caller&) {
  game.log.Print("adbanner show");
  game.bridge.RefreshBannerInfo();
  for (int n = 0; n < kBannerOffers; ++n) {
    const std::string key = "_moregame_icon_" + std::to_string(n + 1) + "_";
    game.log.Print("symbol " + key);
    for (Side* list : {&left, &right, &top, &bottom}) {
      Button* button = (*list)[static_cast<std::size_t>(n)];
      // A button that EventInit did not find stays null and is skipped.
      if (button == nullptr) continue;
      button->m_object->SetSymbol("");
      button->SetSymbol(key, key);
    }
  }
  return 1;
}

// Without this override Page would answer kNotDefined, as no back action is bound here, and the
// key would not go on to the page beneath.
platform::Result AdBanner::EventKeyUp(int) {
  return 0;
}

int AdBanner::GetIt(int offer) {
  return OpenOffer(game.bridge, offer, "click_game1");
}

int AdBanner::Event_GetIt1(const platform::ControlEvent&) {
  return GetIt(1);
}
int AdBanner::Event_GetIt2(const platform::ControlEvent&) {
  return GetIt(2);
}
int AdBanner::Event_GetIt3(const platform::ControlEvent&) {
  return GetIt(3);
}
int AdBanner::Event_GetIt4(const platform::ControlEvent&) {
  return GetIt(4);
}

}  // namespace ui
