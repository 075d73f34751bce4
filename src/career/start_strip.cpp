#include "career/start_strip.hpp"

namespace career {

bool PlayStartStrip(platform::Control* core, std::function<void()> then) {
  platform::Control* strip = core == nullptr ? nullptr : core->Child(0);
  if (strip == nullptr) {
    then();
    return false;
  }
  core->Show(true);
  // The group's animation carries the strip's track; the strip's own end closes it.
  core->PlayAnimation("manhua", false);
  strip->SetAnimationEndCallback([core, then = std::move(then)](platform::Control& c, int) {
    c.ClearAnimationEndCallback();
    core->Show(false);
    then();
  });
  return true;
}

}  // namespace career
