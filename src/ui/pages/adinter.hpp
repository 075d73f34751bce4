#pragma once
// adinter: the interstitial picture ad of page "pop_pic", one offer of the shell's.

#include "ui/page.hpp"

namespace ui {

class AdInter : public Page {
 public:
  explicit AdInter(Game& game);

  platform::Result EventInit(platform::ControlId id) override;
  platform::Result EventActive(const platform::Caller& caller) override;
  platform::Result EventKeyUp(int key) override;
  int Event_Close(const platform::ControlEvent& e);
  int Event_GetIt(const platform::ControlEvent& e);

 private:
  platform::Control* image_ = nullptr;
};

}  // namespace ui
