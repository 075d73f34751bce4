/*
 * Works as one radio of a group led by its parent. Checking sends RADIO_CHECK to the parent, and a
 * RADIO_SETCHECK coming back from it sets or clears the radio through SetCheck.
 */
#include "ui/controls/mradiobutton.hpp"

#include "ui/control_events.hpp"
#include "ui/control_sound.hpp"

namespace ui {

Mradiobutton::Mradiobutton(Game& g) : ControlBehaviour(g) {
  properties = {{"normal", ""}, {"selected", ""}, {"disable", ""}, {"sound", ""}};
}

platform::Result Mradiobutton::EventInit(platform::ControlId id) {
  Resolve(id);
  ShowMaterial("normal");
  m_state = MATERIAL_RADIO_NORMAL;
  if (m_object != nullptr && m_object->Parent() != nullptr)
    ui().RegisterEvent(*m_object, m_object->Parent()->Name(),
                       platform::Method(this, &Mradiobutton::Event_Radio_SetCheck));
  return 1;
}

void Mradiobutton::SetCheck(bool check) {
  if (check) {
    // Sent before m_state changes, so a handler run by this event or by the click still finds the
    // old state.
    if (platform::Control* parent = m_object->Parent())
      ui().SendEvent(*m_object, *parent, events::RADIO_CHECK, OwnId(), 0);
    Broadcast(events::BN_CLICK, OwnId(), 0);
    m_state = MATERIAL_RADIO_CHECKED;
    ShowMaterial("selected");
  } else {
    // Unchecking sends no event, so clearing the siblings cannot start another exchange.
    m_state = MATERIAL_RADIO_NORMAL;
    ShowMaterial("normal");
  }
}

int Mradiobutton::Event_Radio_SetCheck(const platform::ControlEvent& e) {
  if (e.name != events::RADIO_SETCHECK) return 0;
  SetCheck(e.p0 != 0);
  return 1;
}

void Mradiobutton::Enable(bool enable) {
  if (enable) {
    // Without this check, enabling a radio that is already enabled would clear its checked state.
    if (m_state != MATERIAL_RADIO_DISABLE) return;
    m_state = MATERIAL_RADIO_NORMAL;
    ShowMaterial("normal");
    Broadcast(events::RADIO_ENABLE, OwnId(), 0);
  } else if (m_state != MATERIAL_RADIO_DISABLE) {
    m_state = MATERIAL_RADIO_DISABLE;
    ShowMaterial("disable");
    Broadcast(events::RADIO_DISABLE, OwnId(), 0);
  }
}

platform::Result Mradiobutton::EventTouchBegin(int, double, double) {
  // Read before SetCheck changes it: touching a checked radio sends its events again but plays no
  // sound.
  const bool was_normal = m_state == MATERIAL_RADIO_NORMAL;
  SetCheck(true);
  if (was_normal) PlayControlSound(game, properties.Text("sound"));
  return 1;
}

}  // namespace ui
