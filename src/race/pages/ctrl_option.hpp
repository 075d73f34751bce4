#pragma once
// ctrl_option: the first race's steering choice, tilt or buttons.

#include "ui/page.hpp"

namespace race {

class CtrlOption : public ui::Page {
 public:
  explicit CtrlOption(Game& g);
  int Event_SelectGravity(const platform::ControlEvent& e);
  int Event_SelectClick(const platform::ControlEvent& e);

 private:
  int Select(int gravity);
};

}  // namespace race
