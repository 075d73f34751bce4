/*
 * Turns the answer to the unsaved-colour question into a call on the paint page: enter runs its
 * purchase, cancel its plain close. The prompt keeps no state, since the car and colour stay in
 * the paint page.
 */
#include "economy/paint_prompt.hpp"

#include "economy/shop_pages.hpp"
#include "game.hpp"
#include "ui/control_constants.hpp"

namespace economy {

PaintPrompt::PaintPrompt(Game& g) : Page(g) {
  On("btn_enter_paint", &PaintPrompt::Event_Enter);
  On("btn_cancel_paint", &PaintPrompt::Event_Cancel);
}

platform::Result PaintPrompt::EventKeyUp(int key) {
  if (key == ui::kBackKey) Event_Cancel(platform::FromCode{});
  return 1;
}

int PaintPrompt::Event_Enter(const platform::ControlEvent&) {
  // The prompt closes first, so it is already dismissed whichever page the purchase shows next.
  CloseSelf();
  return game.pages.shop.paint_page.Event_Paint(platform::FromCode{});
}

int PaintPrompt::Event_Cancel(const platform::ControlEvent&) {
  CloseSelf();
  return game.pages.shop.paint_page.Event_Close(platform::FromCode{});
}

}  // namespace economy
