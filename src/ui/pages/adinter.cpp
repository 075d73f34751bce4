/*
 * Shows one offer picture and either closes or opens that offer. The image control is looked up
 * once in EventInit; each EventActive refreshes the offer data, then fills the image and starts
 * the animation.
 */
#include "ui/pages/adinter.hpp"

#include "game.hpp"
#include "ui/control_constants.hpp"
#include "ui/pages/offers.hpp"

namespace ui {

AdInter::AdInter(Game& g) : Page(g) {
  On("btn_close_mginter", &AdInter::Event_Close);
  On("inter_btn_image", &AdInter::Event_GetIt);
}

platform::Result AdInter::EventInit(platform::ControlId) {
  image_ = Find("inter_ad_image");
  return 1;
}

platform::Result AdInter::EventActive(const platform::Caller&) {
  game.bridge.RefreshMoreGameInfo();
  ShowOfferImage(ui(), image_);
  m_object->PlayAnimation("ani_call", false);
  game.bridge.EventNotice("show_ad_inter");
  return 1;
}

// Answers 1 for every key, so none reaches the page beneath.
platform::Result AdInter::EventKeyUp(int key) {
  if (key == ui::kBackKey) Event_Close(platform::FromCode{});
  return 1;
}

int AdInter::Event_Close(const platform::ControlEvent&) {
  CloseSelf();
  return 1;
}

int AdInter::Event_GetIt(const platform::ControlEvent&) {
  return OpenOffer(game.bridge, 0, "click_ad_inter");
}

}  // namespace ui
