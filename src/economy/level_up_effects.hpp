#pragma once
// The three level-up effects of a shop page (stars, level badge, "level up"): held at
// their start while the page opens, played from the start on each level-up.

#include <array>
#include <string_view>

namespace platform {
class Control;
}

namespace economy {

class LevelUpEffects {
 public:
  // The star, level and level-up controls; any may be missing from a layout.
  void Bind(platform::Control* star, platform::Control* level, platform::Control* lvup);
  // Selects each effect's animation and holds it at its start.
  void Reset();
  void Play();

 private:
  std::array<platform::Control*, 3> effects_{};
};

}  // namespace economy
