#pragma once
// countdown: the 3, 2, 1 before the start; keeps the number last shown until its
// own page comes.

#include "ui/page.hpp"

namespace race {

class Countdown : public ui::Page {
 public:
  explicit Countdown(Game& g) : Page(g) {}
  void SetAnim(int n) { m_anim = n; }
  int m_anim = 0;
};

}  // namespace race
