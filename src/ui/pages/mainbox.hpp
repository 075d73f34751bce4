#pragma once
// mainbox: the title page. Every opening reloads the save, restarts the menu
// music and lays out what the channel allows; its start saves and opens the top
// bar, which shows the hub.

#include "ui/page.hpp"

namespace state {
struct GiftList;
}

namespace ui {

class MainBox : public Page {
 public:
  // Seconds after an opening before the promotion check, on the channels that have one.
  static constexpr double kPromotionDelay = 0.2;
  // A touch held this long on the page starts the game past the first tutorial race.
  static constexpr double kHiddenStartSeconds = 5;

  explicit MainBox(Game& game);

  platform::Result EventInit(platform::ControlId) override;
  platform::Result EventActive(const platform::Caller& caller) override;
  void Update(double dt) override;
  platform::Result EventKeyUp(int key) override;
  platform::Result EventTouchBegin(int touch, double x, double y) override;
  platform::Result EventTouchEnd(int touch, double x, double y) override;

  int Event_GameStart(const platform::ControlEvent& e);
  int Event_Select(const platform::ControlEvent& e);
  int Event_ExChange(const platform::ControlEvent& e);
  int Event_Rate(const platform::ControlEvent& e);
  int Event_Exit(const platform::ControlEvent& e);
  int Event_About(const platform::ControlEvent& e);
  int Event_MoreGame(const platform::ControlEvent& e);
  int Event_CallCenter(const platform::ControlEvent& e);
  int Event_LuckyDraw(const platform::ControlEvent& e);
  int Event_Promotion(const platform::ControlEvent& e);
  int Event_Restored(const platform::ControlEvent& e);
  int Event_Agree(const platform::ControlEvent& e);
  int Event_Agreement(const platform::ControlEvent& e);

  bool m_agree = true;
  double m_net_time = 0;
  bool m_promoton_show = false;
  double m_touch_time = 0;
  state::GiftList* m_gifts = nullptr;

  platform::Control* btn_agree = nullptr;
  platform::Control* btn_startgame = nullptr;
  platform::Control* btn_about = nullptr;
  platform::Control* btn_moregame = nullptr;
  platform::Control* btn_promotion = nullptr;

 private:
  void LayOutButtons(double release_state);
  void PromotionCheck();
  void FirstDay();
  // Shows or hides a control of the page by name, when the layout has it.
  void Show(const char* name, bool visible) const;
};

}  // namespace ui
