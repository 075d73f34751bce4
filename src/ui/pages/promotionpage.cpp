/*
 * Draws a picture by its symbol name on a control looked up once at init. Each activation replays
 * the animation and sets the symbol again, so a changed m_symbol appears at the next opening.
 */
#include "ui/pages/promotionpage.hpp"

#include "game.hpp"
#include "ui/control_constants.hpp"

namespace ui {

PromotionPage::PromotionPage(Game& g) : Page(g) {
  On("btn_promotion_close", &PromotionPage::Event_Close);
}

platform::Result PromotionPage::EventInit(platform::ControlId) {
  notice_ = Find("btn_notice");
  return 1;
}

platform::Result PromotionPage::EventActive(const platform::Caller&) {
  m_object->PlayAnimation("ani_tsh", false);
  // A layout without the control still opens, just without the picture.
  if (notice_ != nullptr) notice_->SetSymbol(m_symbol);
  return 1;
}

platform::Result PromotionPage::EventKeyUp(int key) {
  if (key == ui::kBackKey) Event_Close(platform::FromCode{});
  return 1;
}

int PromotionPage::Event_Close(const platform::ControlEvent&) {
  CloseSelf();
  game.musiclist.BtnSound();
  return 1;
}

}  // namespace ui
