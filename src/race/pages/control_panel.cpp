/*
 * Numbers the panel's sliders when the page activates and turns the print button into a UI_PRINT
 * broadcast sent through the page's own object.
 */
#include "race/pages/control_panel.hpp"

#include <string>

#include "ui/control_events.hpp"
#include "ui/controls/slider.hpp"

namespace race {

ControlPanel::ControlPanel(Game& g) : Page(g) {
  On("btn_print", &ControlPanel::Event_Print);
}

platform::Result ControlPanel::EventActive(const platform::Caller&) {
  NumberSliders();
  return 1;
}

void ControlPanel::NumberSliders() {
  // The control "slider3" gets ID 3; a missing slider is skipped.
  for (int n = 1; n <= kSliders; ++n)
    if (auto* slider = Control<ui::Slider>("slider" + std::to_string(n))) slider->SetID(n);
}

int ControlPanel::Event_Print(const platform::ControlEvent&) {
  if (m_object != nullptr) ui().Broadcast(*m_object, ui::events::UI_PRINT, 0, 0);
  return 1;
}

}  // namespace race
