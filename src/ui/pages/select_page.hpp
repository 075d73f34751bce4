#pragma once
// select_page: the settings page "setting": the sound and music volumes, heard
// while the sliders move, and the race steering (tilt or buttons). It saves on
// closing, and only once the player has a save.

#include "ui/page.hpp"

namespace ui {

class SelectPage : public Page {
 public:
  explicit SelectPage(Game& game);

  platform::Result EventInit(platform::ControlId) override { return 1; }
  platform::Result EventActive(const platform::Caller& caller) override;
  platform::Result EventKeyUp(int key) override;
  platform::Result EventDeactive(const platform::Caller& caller) override;

  int Event_Sound(const platform::ControlEvent& e);
  int Event_Music(const platform::ControlEvent& e);
  int Event_Gravity(const platform::ControlEvent& e);
  int Event_Exit(const platform::ControlEvent& e);
  // Bound to no control.
  int Event_ReStart(const platform::ControlEvent&) { return 1; }
  int Event_GoOn(const platform::ControlEvent&) { return 1; }

 private:
  // The steering button shows tilt for any value but 0.
  void ShowGravity();
};

}  // namespace ui
