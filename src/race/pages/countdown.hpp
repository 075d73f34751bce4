#pragma once
// countdown: the 3, 2, 1 over the intro flights; the level entity shows each number.

#include "ui/page.hpp"

namespace race {

class Countdown : public ui::Page {
 public:
  explicit Countdown(Game& g);
  platform::Result EventActive(const platform::Caller&) override { return 1; }
  // n = 3, 2, 1.
  void SetAnim(int n);
};

}  // namespace race
