#pragma once
// rank: the standings after the player's race; ranks every car each frame.

#include "ui/page.hpp"

namespace race {

class Rank : public ui::Page {
 public:
  explicit Rank(Game& g) : Page(g) {}
  void Update(double dt) override;
};

}  // namespace race
