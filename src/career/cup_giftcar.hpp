#pragma once
// cup_giftcar: the pop-up that shows the car a cup's prize holds.

#include <string>

#include "ui/page.hpp"

namespace career {

class CupGiftcar : public ui::Page {
 public:
  explicit CupGiftcar(Game& game);

  platform::Result EventActive(const platform::Caller& caller) override;
  int Event_Close(const platform::ControlEvent& e);

  // The car's picture, set by the opener before it opens the pop-up.
  std::string m_symbol;
};

}  // namespace career
