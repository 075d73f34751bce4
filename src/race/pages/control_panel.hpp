#pragma once
// control_panel: the developer's slider panel. Its eight sliders and its print button
// speak to the engine's developer tools; no page listens. The race HUD borrows the
// panel ("slider_panel") and shows it over the race on a developer key.

#include "ui/page.hpp"

namespace race {

class ControlPanel : public ui::Page {
 public:
  static constexpr int kSliders = 8;

  explicit ControlPanel(Game& g);
  platform::Result EventActive(const platform::Caller& caller) override;
  int Event_Print(const platform::ControlEvent& e);
  // Gives the sliders their numbers 1..8, which their events carry; the sliders take their
  // control ids when they load, so this follows the load.
  void NumberSliders();
};

}  // namespace race
