// The title page's buttons, its start, exit and hidden start.

#include <cmath>

#include "economy/shop_pages.hpp"
#include "game.hpp"
#include "platform/system_request.hpp"
#include "ui/control_constants.hpp"
#include "ui/controls/button.hpp"
#include "ui/pages/mainbox.hpp"
#include "ui/pages/rating_reward.hpp"
#include "ui/pages/shell_pages.hpp"

namespace ui {

namespace rq = platform::system_request_type;
using state::ChannelSwitch;

// Returns 0 without a sound while the promotion countdown runs. FirstDay comes before the save so
// that the first save already holds the day's times and tasks, and the save comes before the top
// bar opens.
int MainBox::Event_GameStart(const platform::ControlEvent&) {
  if (m_net_time > 0) return 0;
  if (game.playerdata.m_havesave == 0) FirstDay();
  game.bridge.Save();
  CloseSelf();
  OpenWindow("topbar");
  game.bridge.SystemRequest(rq::SE_VEDIO);
  game.musiclist.BtnSound();
  game.musiclist.PlayMusicKey("music_main_page_2", -1);
  return 1;
}

// Without a save the first day begins here: today's tasks, and the next day
// change at the next local midnight.
void MainBox::FirstDay() {
  game.Task.Update();
  const double midnight = game.clock.LocalMidnight(game.clock.Now());
  // Both times get the same value, so the first save starts with no difference between them.
  game.playerdata.m_beforetime = midnight;
  game.playerdata.m_nowtime = midnight;
}

int MainBox::Event_Select(const platform::ControlEvent&) {
  game.musiclist.BtnSound();
  OpenWindow("setting");
  return 1;
}

int MainBox::Event_ExChange(const platform::ControlEvent&) {
  game.musiclist.BtnSound();
  // Through the shop, which opens the request the shell's answer is checked against.
  game.pages.shop.shop.RequestGiftCode();
  return 1;
}

int MainBox::Event_Rate(const platform::ControlEvent&) {
  game.musiclist.BtnSound();
  RateGame(game);
  return 1;
}

// The offers dialog stands in for a direct exit only if the channel lacks ctrl_zv_exit, the shell
// has at least one offer and the page exists. If one of these fails, the exit request goes out at
// once. The back key takes this path too.
int MainBox::Event_Exit(const platform::ControlEvent&) {
  game.musiclist.BtnSound();
  if (!game.CtrlByChannel(ChannelSwitch::ctrl_zv_exit) && game.bridge.GetMoreGameCount() > 0) {
    // The exit dialog with the shell's offers.
    if (platform::Control* offers = GetPage("adgame")) {
      offers->PlayAnimation("ani_wp", false);
      OpenDialog("adgame");
      return 1;
    }
  }
  game.bridge.SystemRequest(rq::SE_EXIT);
  return 1;
}

int MainBox::Event_About(const platform::ControlEvent&) {
  game.musiclist.BtnSound();
  OpenDialog("about");
  return 1;
}

// ctrl_ad wins when both switches are on. With neither on, the press only makes its sound.
int MainBox::Event_MoreGame(const platform::ControlEvent&) {
  game.musiclist.BtnSound();
  if (game.CtrlByChannel(ChannelSwitch::ctrl_ad))
    OpenDialog("pop_pic");
  else if (game.CtrlByChannel(ChannelSwitch::ctrl_zv_moregame))
    game.bridge.SystemRequest(rq::SE_MOREGAME);
  return 1;
}

int MainBox::Event_CallCenter(const platform::ControlEvent&) {
  game.musiclist.BtnSound();
  if (game.CtrlByChannel(ChannelSwitch::ctrl_zv_callcenter)) OpenDialog("kf_box");
  return 1;
}

int MainBox::Event_LuckyDraw(const platform::ControlEvent&) {
  game.musiclist.BtnSound();
  game.bridge.SystemRequest(rq::SE_LUCKY_DRAW);
  return 1;
}

int MainBox::Event_Promotion(const platform::ControlEvent&) {
  game.musiclist.BtnSound();
  OpenDialog("promotion_net");
  return 1;
}

int MainBox::Event_Restored(const platform::ControlEvent&) {
  game.musiclist.BtnSound();
  game.pages.shop.shop.IAPBuy(0);
  return 1;
}

int MainBox::Event_Agree(const platform::ControlEvent&) {
  game.musiclist.BtnSound();
  m_agree = !m_agree;
  const char* symbol = m_agree ? "user_true" : "user_false";
  if (Button* agree = platform::BehaviourAs<Button>(btn_agree)) agree->SetSymbol(symbol, symbol);
  if (Button* start = platform::BehaviourAs<Button>(btn_startgame)) start->EnableButton(m_agree);
  return 1;
}

int MainBox::Event_Agreement(const platform::ControlEvent&) {
  game.musiclist.BtnSound();
  // The page limit is set before the dialog opens, so the agreement page has it from its first
  // activation.
  game.pages.shell.agreement.m_max = kAgreementPages;
  OpenDialog("agreement");
  return 1;
}

platform::Result MainBox::EventKeyUp(int key) {
  if (key == ui::kBackKey) Event_Exit(platform::FromCode{});
  return 1;
}

// Keeps the begin time in whole seconds; 0 stands for no touch recorded.
platform::Result MainBox::EventTouchBegin(int, double, double) {
  m_touch_time = std::floor(game.clock.Now());
  return 1;
}

// A touch held long enough on the page starts the game whatever the agreement,
// past the first tutorial race; a touch end without a recorded begin does nothing.
platform::Result MainBox::EventTouchEnd(int, double, double) {
  const double now = std::floor(game.clock.Now());
  // Both times are rounded down, so whole clock seconds are compared. A touch from 100.9 to 105.1
  // gives 105 - 100 = 5 and starts the game, while one from 100.1 to 104.9 gives 4 and does not.
  if (m_touch_time > 0 && now - m_touch_time >= kHiddenStartSeconds) {
    // Set before the start, because Event_GameStart saves and the mark has to be in that save.
    game.playerdata.m_tutorial_level[0] = 1;
    Event_GameStart(platform::FromCode{});
  }
  // Cleared at every touch end, so a second end without a new begin fails the test above 0.
  m_touch_time = 0;
  return 1;
}

}  // namespace ui
