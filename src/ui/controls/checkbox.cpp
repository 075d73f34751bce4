/*
 * Keeps a two-state box: a touch or SetCheck goes through Become, which sets the state, swaps the
 * symbol and broadcasts the matching event.
 */
#include "ui/controls/checkbox.hpp"

#include "ui/control_events.hpp"
#include "ui/control_sound.hpp"

namespace ui {

Checkbox::Checkbox(Game& g) : ControlBehaviour(g) {
  properties = {{"normal", ""}, {"checked", ""}, {"sound", ""}};
}

platform::Result Checkbox::EventInit(platform::ControlId) {
  ShowSymbol("normal");
  m_state = CHECKBOX_NORMAL;
  return 1;
}

void Checkbox::Become(bool checked) {
  m_state = checked ? CHECKBOX_CHECKED : CHECKBOX_NORMAL;
  ShowSymbol(checked ? "checked" : "normal");
  Broadcast(checked ? events::BN_CHECK : events::BN_UNCHECK, 0, 0);
  m_bInit = true;
}

void Checkbox::SetCheck(bool checked) {
  // Until Become has run once m_bInit is false, so SetCheck(false) on a fresh box still broadcasts
  // BN_UNCHECK; repeating it then does nothing.
  if (checked && (m_state == CHECKBOX_NORMAL || !m_bInit))
    Become(true);
  else if (!checked && (m_state == CHECKBOX_CHECKED || !m_bInit))
    Become(false);
}

platform::Result Checkbox::EventTouchBegin(int, double, double) {
  const bool checking = m_state == CHECKBOX_NORMAL;
  Become(checking);
  if (checking) PlayControlSound(game, properties.Text("sound"));
  return 1;
}

}  // namespace ui
