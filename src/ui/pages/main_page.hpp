#pragma once
// main_page: the hub between races, hosted by the top bar. Its buttons lead to
// the career, online races, the shops and rewards; it shows the hint badges, the
// tutorials of a new player, and owns the one race start every page calls.

#include <array>

#include "ui/page.hpp"

namespace ui {

class MainPage : public Page {
 public:
  explicit MainPage(Game& game);

  platform::Result EventInit(platform::ControlId) override { return 1; }
  platform::Result EventActive(const platform::Caller& caller) override;
  platform::Result EventDeactive(const platform::Caller& caller) override;
  platform::Result EventKeyUp(int key) override;
  platform::Result EventTouchBegin(int, double, double) override { return 0; }
  void Update(double dt) override;

  // Recomputes the hint badges.
  void SetHint();
  // Recomputes the racer-title bar; a title level new since the last time opens the level-up.
  void SetTitleBtn();
  // Shows the hand at the title button and leaves that button the only one taking input.
  void PointAtTitle();

  int Event_Map(const platform::ControlEvent& e);
  int Event_Network(const platform::ControlEvent& e);
  int Event_CarShop(const platform::ControlEvent& e);
  int Event_RoleShop(const platform::ControlEvent& e);
  int Event_Prop(const platform::ControlEvent& e);
  int Event_Reward(const platform::ControlEvent& e);
  int Event_LuckShop(const platform::ControlEvent& e);
  int Event_Gift(const platform::ControlEvent& e);
  int Event_PlayerInfo(const platform::ControlEvent& e);
  int Event_Sign(const platform::ControlEvent& e);
  int Event_Challenge(const platform::ControlEvent& e);
  int Event_Title(const platform::ControlEvent& e);
  int Event_Back(const platform::ControlEvent& e);
  int Event_Vedio(const platform::ControlEvent& e);
  // The shell's video entry points: a video is ready, the hub's video was watched, prepare
  // the next one, and one that does nothing.
  void EnableVedio();
  void VedioEnd();
  void VedioLoad();
  void IsVedio() {}
  // Starts the race of the level set in the race manager; works with the hub closed.
  int Event_GameStart(const platform::ControlEvent& e);

  std::array<platform::Control*, 2> m_tutorial_hands{};
  bool m_init = false;
  int m_title_level = 0;  // the title level the title bar showed last
  bool m_isopen = false;
  int m_interad = 0;
  double m_time = 0;
  // A video the hub's button started that no VedioEnd answered yet.
  bool video_pending = false;

 private:
  // Whether a refusing button refuses now: while the car-shop tutorial's hand shows.
  bool Refused() const;
  bool CarUpgradeAffordable() const;
  bool RacerUpgradeAffordable() const;
  bool FreeDrawOpen() const;
  void ShowInTopbar(const char* page);
  // The garage, just shown: its Next step to the online list (net) or the map, and its overlay.
  void ShowCarShop(bool net, bool next);
  void Brighten(platform::Control* control, bool input);
  void Dim(platform::Control* control);
  void RunTutorials();
  void ShowAds();
  void PopUp();
};

}  // namespace ui
