#pragma once
// about: the about box the title page opens; it only closes.

#include "ui/page.hpp"

namespace ui {

class About : public Page {
 public:
  explicit About(Game& game);

  int Event_Close(const platform::ControlEvent& e);
};

}  // namespace ui
