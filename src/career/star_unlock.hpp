#pragma once
// star_unlock: the pop-up that tells how many stars a locked feature asks for.

#include "ui/page.hpp"

namespace career {

class StarUnlock : public ui::Page {
 public:
  explicit StarUnlock(Game& game);

  // Writes the stars asked for; called before or while the pop-up is open.
  void SetPageStar(int stars);

  platform::Result EventActive(const platform::Caller&) override { return 1; }
  int Event_Close(const platform::ControlEvent& e);

  int count = 0;
};

}  // namespace career
