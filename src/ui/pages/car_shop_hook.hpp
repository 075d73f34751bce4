#pragma once
// What the hub asks of the car shop's behaviour. The car shop fills these in; until
// it does, each call is only logged, so the hub's side stays visible in scenarios.

#include <functional>

namespace ui {

struct CarShopHook {
  // Puts the selected car on the showcase, without a camera move.
  std::function<void()> refresh;
  // The Next overlay on or off, and whether Next leads to the online race list (net)
  // rather than the world map.
  std::function<void(bool next, bool net)> set_next;
};

}  // namespace ui
