/*
 * Makes one choice of a group whose messenger is the parent control. A touch goes through
 * SetCheck, which tells the parent; RADIO_SETCHECK events from the parent come back through
 * Event_Radio_SetCheck and change the state without a click. SetCheck acts only on a real change,
 * so repeated requests send nothing.
 */
#include "ui/controls/radiobutton.hpp"

#include "ui/control_events.hpp"
#include "ui/control_sound.hpp"

namespace ui {

Radiobutton::Radiobutton(Game& g) : ControlBehaviour(g) {
  properties = {{"normal", ""}, {"selected", ""}, {"disable", ""}, {"sound", ""}};
}

platform::Result Radiobutton::EventInit(platform::ControlId id) {
  Resolve(id);
  ShowSymbol("normal");
  m_state = RADIO_NORMAL;
  // The handler is bound under the parent's name, so without a parent the group cannot reach this
  // button.
  if (m_object != nullptr && m_object->Parent() != nullptr)
    ui().RegisterEvent(*m_object, m_object->Parent()->Name(),
                       platform::Method(this, &Radiobutton::Event_Radio_SetCheck));
  return 1;
}

void Radiobutton::SetCheck(bool check, bool send_click) {
  if (check && m_state == RADIO_NORMAL) {
    // m_state is still RADIO_NORMAL during the sends, so an uncheck arriving meanwhile is ignored.
    if (platform::Control* parent = m_object->Parent())
      ui().SendEvent(*m_object, *parent, events::RADIO_CHECK, OwnId(), 0);
    if (send_click) Broadcast(events::BN_CLICK, OwnId(), 0);
    m_state = RADIO_CHECKED;
    ShowSymbol("selected");
  } else if (!check && m_state == RADIO_CHECKED) {
    m_state = RADIO_NORMAL;
    ShowSymbol("normal");
  }
}

int Radiobutton::Event_Radio_SetCheck(const platform::ControlEvent& e) {
  if (e.name != events::RADIO_SETCHECK) return 0;
  SetCheck(e.p0 != 0, false);
  return 1;
}

void Radiobutton::Enable(bool enable) {
  if (enable) {
    // Enabling a checked button keeps its check; a disabled one comes back unchecked.
    if (m_state != RADIO_DISABLE) return;
    m_state = RADIO_NORMAL;
    ShowSymbol("normal");
    Broadcast(events::RADIO_ENABLE, OwnId(), 0);
  } else {
    m_state = RADIO_DISABLE;
    ShowSymbol("disable");
    Broadcast(events::RADIO_DISABLE, OwnId(), 0);
  }
}

platform::Result Radiobutton::EventTouchBegin(int, double, double) {
  if (m_state != RADIO_NORMAL) return 1;
  SetCheck(true, true);
  if (!ui().InEditor()) PlayControlSound(game, properties.Text("sound"));
  return 1;
}

}  // namespace ui
