#pragma once
// free_gift: the newbie gift the end menu shows after an early level, taken once.

#include "ui/page.hpp"

namespace economy {

class FreeGift : public ui::Page {
 public:
  explicit FreeGift(Game& g);

  platform::Result EventActive(const platform::Caller& caller) override;

  int Event_Gift(const platform::ControlEvent& e);
  int Event_Close(const platform::ControlEvent& e);
};

}  // namespace economy
