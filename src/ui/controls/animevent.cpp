/*
 * Binds the control, then forwards its animation end as ANIM_END; the callback captures this, so
 * the behaviour must outlive it.
 */
#include "ui/controls/animevent.hpp"

#include "ui/control_events.hpp"

namespace ui {

platform::Result Animevent::EventInit(platform::ControlId id) {
  Resolve(id);
  if (m_object != nullptr)
    m_object->SetAnimationEndCallback(
        [this](platform::Control&, int) { Broadcast(events::ANIM_END, 0, 0); });
  return 1;
}

}  // namespace ui
