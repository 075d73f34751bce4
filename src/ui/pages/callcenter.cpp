/*
 * Asks the bridge on each activation whether the contact line is to be shown, so the answer is
 * never kept between openings. The button and the back key both close through Event_Close.
 */
#include "ui/pages/callcenter.hpp"

#include <string>

#include "game.hpp"
#include "ui/control_constants.hpp"

namespace ui {

CallCenter::CallCenter(Game& g) : Page(g) {
  On("btn_close_cc", &CallCenter::Event_Close);
}

platform::Result CallCenter::EventActive(const platform::Caller&) {
  if (platform::Control* qq = Find("callcenterqq")) qq->Show(game.bridge.IsShowQQ());
  return 1;
}

platform::Result CallCenter::EventKeyUp(int key) {
  game.log.Print("key_code " + std::to_string(key));
  if (key == ui::kBackKey) Event_Close(platform::FromCode{});
  return 1;
}

int CallCenter::Event_Close(const platform::ControlEvent&) {
  game.musiclist.CloseSound();
  CloseSelf();
  return 1;
}

}  // namespace ui
