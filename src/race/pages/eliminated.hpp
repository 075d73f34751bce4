#pragma once
// battle_eliminated: the player was knocked out of an elimination race; Next, on
// the Next overlay, goes on to the standings.

#include "ui/page.hpp"
#include "ui/pages/nextpage.hpp"

namespace race {

class Eliminated : public ui::Page, public ui::NextStep {
 public:
  explicit Eliminated(Game& g);
  platform::Result EventActive(const platform::Caller& caller) override;
  int Event_Next(const platform::ControlEvent& e) override;
};

}  // namespace race
