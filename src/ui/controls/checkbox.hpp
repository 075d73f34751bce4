#pragma once
// The check box: toggles on each touch begin, BN_CHECK or BN_UNCHECK.

#include "ui/control_behaviour.hpp"
#include "ui/control_constants.hpp"

namespace ui {

class Checkbox : public ControlBehaviour {
 public:
  explicit Checkbox(Game& game);

  platform::Result EventInit(platform::ControlId id) override;
  platform::Result EventTouchBegin(int touch, double x, double y) override;

  bool GetCheck() const { return m_state == CHECKBOX_CHECKED; }
  // The first call always applies and sends its event; later ones only on a change.
  void SetCheck(bool checked);

  int m_state = CHECKBOX_NORMAL;
  bool m_bInit = false;

 private:
  void Become(bool checked);
};

}  // namespace ui
