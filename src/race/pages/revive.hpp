#pragma once
// revive: offered when the player's car is destroyed. It revives the car for 30
// crystals or a watched rewarded video, one transform item more each time, shows
// the give-up after 5 s, and gives up at once in an online race.

#include "platform/entity_handle.hpp"
#include "ui/page.hpp"

namespace race {

class Battle;

class Revive : public ui::Page {
 public:
  static constexpr int kCrystals = 30;

  explicit Revive(Game& g);

  platform::Result EventActive(const platform::Caller& caller) override;
  platform::Result EventDeactive(const platform::Caller& caller) override;
  void Update(double dt) override;

  // Free from code with p0 0 (the video's answer); otherwise for crystals.
  int Event_Revive(const platform::ControlEvent& e);
  int Event_Close(const platform::ControlEvent& e);
  int Event_Vedio(const platform::ControlEvent& e);

  // The shell's entry points: a rewarded video is ready; the video was watched. A watched
  // video revives only when this visit asked for it and has not been paid yet.
  void EnableVedio();
  bool VedioEnd();

  Battle* m_battle = nullptr;
  platform::EntityHandle m_player;
  platform::Control* m_timebar = nullptr;
  double m_time = 0;
  double m_maxtime = 0.2;
  platform::Control* m_btn_giveup = nullptr;
  bool m_isopen = false;
  // This visit asked for a video that has not paid yet.
  bool video_asked = false;
};

}  // namespace race
