#pragma once
// callcenter: the customer-service box of page "kf_box", with the QQ contact line on
// the shell's say.

#include "ui/page.hpp"

namespace ui {

class CallCenter : public Page {
 public:
  explicit CallCenter(Game& game);

  platform::Result EventActive(const platform::Caller& caller) override;
  platform::Result EventKeyUp(int key) override;
  int Event_Close(const platform::ControlEvent& e);
};

}  // namespace ui
