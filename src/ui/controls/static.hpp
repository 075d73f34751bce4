#pragma once
// The label styler: font outline and gradient from its Properties.

#include "ui/control_behaviour.hpp"

namespace ui {

class Static : public ControlBehaviour {
 public:
  explicit Static(Game& game);

  platform::Result EventInit(platform::ControlId id) override;
  platform::Result EventActive(const platform::Caller& caller) override;
  void OnPropertyChange() override;

 private:
  void ApplyStyle();
};

}  // namespace ui
