/*
 * Runs the more-games box: one offer picture, with buttons to open it, ask the shell for more
 * games, leave the game or close. EventInit finds the image control that each EventActive fills
 * after refreshing the offer data.
 */
#include "ui/pages/admoregame.hpp"

#include "game.hpp"
#include "platform/system_request.hpp"
#include "ui/control_constants.hpp"
#include "ui/pages/offers.hpp"

namespace ui {

namespace rq = platform::system_request_type;

AdMoreGame::AdMoreGame(Game& g) : Page(g) {
  On("mg_cancel", &AdMoreGame::Event_Close);
  On("mg_btn_close", &AdMoreGame::Event_Close);
  On("mg_exit", &AdMoreGame::Event_Exit_Game);
  On("mg_open_url", &AdMoreGame::Event_More_Game);
  On("mg_get_it", &AdMoreGame::Event_GetIt);
  On("mg_btn_image", &AdMoreGame::Event_GetIt);
}

platform::Result AdMoreGame::EventInit(platform::ControlId) {
  game.log.Print("moregame Init");
  image_ = Find("mg_ad_image");
  return 1;
}

platform::Result AdMoreGame::EventActive(const platform::Caller&) {
  game.log.Print("moregame open");
  // Despite its name, ios holds a channel switch, not a platform test; it only picks which opening
  // animation plays.
  const bool ios = game.CtrlByChannel(state::ChannelSwitch::ctrl_nomoregame_exit);
  m_object->PlayAnimation(ios ? "ani_ios" : "ani_wp", false);
  game.bridge.RefreshMoreGameInfo();
  ShowOfferImage(ui(), image_);
  game.bridge.EventNotice("show_moregame");
  return 1;
}

// Back closes the box, and other keys are swallowed too, as the answer is 1 in both cases.
platform::Result AdMoreGame::EventKeyUp(int key) {
  if (key == ui::kBackKey) Event_Close(platform::FromCode{});
  return 1;
}

int AdMoreGame::Event_Close(const platform::ControlEvent&) {
  CloseSelf();
  return 1;
}

// The box closes right after the exit request, so it is gone if the game keeps running.
int AdMoreGame::Event_Exit_Game(const platform::ControlEvent&) {
  game.bridge.SystemRequest(rq::SE_EXIT);
  CloseSelf();
  return 1;
}

// Leaves the box open, unlike the exit button.
int AdMoreGame::Event_More_Game(const platform::ControlEvent&) {
  game.bridge.SystemRequest(rq::SE_MOREGAME);
  game.bridge.EventNotice("click_moregame");
  return 1;
}

int AdMoreGame::Event_GetIt(const platform::ControlEvent&) {
  return OpenOffer(game.bridge, 0, "click_game1");
}

}  // namespace ui
