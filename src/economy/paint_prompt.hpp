#pragma once
// paint_prompt: over the paint page, asks whether to buy the colour tried before
// leaving; either answer leaves the paint page.

#include "ui/page.hpp"

namespace economy {

class PaintPrompt : public ui::Page {
 public:
  explicit PaintPrompt(Game& g);

  platform::Result EventInit(platform::ControlId) override { return 1; }
  platform::Result EventActive(const platform::Caller&) override { return 1; }
  // Every key stops here; the back key leaves without buying.
  platform::Result EventKeyUp(int key) override;

  int Event_Enter(const platform::ControlEvent& e);
  int Event_Cancel(const platform::ControlEvent& e);
};

}  // namespace economy
