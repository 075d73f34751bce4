#pragma once
// admoregame: the exit dialog of page "adgame", offering one more game before the
// player leaves.

#include "ui/page.hpp"

namespace ui {

class AdMoreGame : public Page {
 public:
  explicit AdMoreGame(Game& game);

  platform::Result EventInit(platform::ControlId id) override;
  platform::Result EventActive(const platform::Caller& caller) override;
  platform::Result EventKeyUp(int key) override;
  int Event_Close(const platform::ControlEvent& e);
  int Event_Exit_Game(const platform::ControlEvent& e);
  int Event_More_Game(const platform::ControlEvent& e);
  int Event_GetIt(const platform::ControlEvent& e);

 private:
  platform::Control* image_ = nullptr;
};

}  // namespace ui
