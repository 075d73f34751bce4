/*
 * Makes radio children exclusive through directed events. Listen subscribes the group to its
 * children by name, and on a RADIO_CHECK Exchange sends RADIO_SETCHECK to the children whose name
 * differs from the sender's. Groupbox binds both to its own control.
 */
#include "ui/controls/groupbox.hpp"

#include "ui/control_events.hpp"

namespace ui {

void RadioGroup::Listen(platform::UiSystem& ui, platform::Control& group,
                        platform::Handler handler) {
  // Only the children present now are registered; one added later needs another Listen.
  for (int i = 0; i < group.ChildCount(); ++i)
    ui.RegisterEvent(group, group.Child(i)->Name(), handler);
}

int RadioGroup::Exchange(platform::UiSystem& ui, platform::Control& group,
                         const platform::ControlEvent& e) {
  if (e.name != events::RADIO_CHECK) return 0;
  const platform::Control* sender = ui.ControlById(e.p0);
  if (sender == nullptr) return 0;
  // Held by value, so the comparison needs nothing from the sender once handlers have run.
  const std::string sender_name = sender->Name();
  // Each exchange may re-enter the group; walk by index and re-read the count.
  for (int i = 0; i < group.ChildCount(); ++i) {
    platform::Control* child = group.Child(i);
    if (child->Name() != sender_name) ui.SendEvent(group, *child, events::RADIO_SETCHECK, 0, 0);
  }
  return 0;
}

platform::Result Groupbox::EventInit(platform::ControlId id) {
  Resolve(id);
  if (m_object != nullptr)
    RadioGroup::Listen(ui(), *m_object, platform::Method(this, &Groupbox::Event_Radio_Check));
  return 1;
}

int Groupbox::Event_Radio_Check(const platform::ControlEvent& e) {
  return m_object == nullptr ? 0 : RadioGroup::Exchange(ui(), *m_object, e);
}

}  // namespace ui
