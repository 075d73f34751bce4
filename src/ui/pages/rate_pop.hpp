#pragma once
// rate_pop: the rate-the-game dialog; rating pays its one-time reward and leaves the
// dialog open.

#include "ui/page.hpp"

namespace ui {

class RatePop : public Page {
 public:
  explicit RatePop(Game& game);

  int EventRate(const platform::ControlEvent& e);
  int EventClose(const platform::ControlEvent& e);
};

}  // namespace ui
