#pragma once
// studyhint: a tutorial hint over the paused first race, with its voice. A touch
// anywhere dismisses it and goes on to the page beneath.

#include <string_view>

#include "platform/bridge.hpp"
#include "ui/page.hpp"

namespace race {

class Studyhint : public ui::Page {
 public:
  explicit Studyhint(Game& g);

  platform::Result EventActive(const platform::Caller& caller) override;
  platform::Result EventTouchBegin(int touch, double x, double y) override;

  // Shows the hint's symbol; an id 1..5 names the stage and its voice.
  void SetHint(std::string_view symbol, int id);

  platform::Control* m_hint = nullptr;
  int m_id = 0;
  platform::SoundHandle m_soundchannel = -1;

 private:
  platform::Result Dismiss();
};

}  // namespace race
