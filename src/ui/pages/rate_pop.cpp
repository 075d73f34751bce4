/*
 * Connects the dialog's two buttons: one passes the rating to RateGame, which decides about the
 * reward, and the other closes the dialog.
 */
#include "ui/pages/rate_pop.hpp"

#include "game.hpp"
#include "ui/pages/rating_reward.hpp"

namespace ui {

RatePop::RatePop(Game& g) : Page(g) {
  On("btn_cancel_rp", &RatePop::EventClose);
  On("btn_enter_rp", &RatePop::EventRate);
}

int RatePop::EventRate(const platform::ControlEvent&) {
  game.musiclist.BtnSound();
  RateGame(game);
  return 1;
}

int RatePop::EventClose(const platform::ControlEvent&) {
  CloseSelf();
  game.musiclist.BtnSound();
  return 1;
}

}  // namespace ui
