#pragma once
// vip_up: the dialog of a VIP level-up, showing the items of the level reached.

#include <vector>

#include "ui/page.hpp"

namespace economy {

class VipUp : public ui::Page {
 public:
  explicit VipUp(Game& g);

  platform::Result EventActive(const platform::Caller& caller) override;
  int Event_Close(const platform::ControlEvent& e);

 private:
  std::vector<platform::Control*> cells_;
  bool found_ = false;
};

}  // namespace economy
