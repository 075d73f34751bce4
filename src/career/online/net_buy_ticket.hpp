#pragma once
// net_buy_ticket: sells one more online (kind 1) or festival (kind 2) race for crystals
// when no ticket is left, and starts that race at once.

#include "ui/page.hpp"

namespace career {

class NetBuyTicket : public ui::Page {
 public:
  explicit NetBuyTicket(Game& g);

  // Opens the pop-up for a kind and shows its price.
  void Open(int race_kind);
  void SetNetPage(int race_kind);

  int Event_Enter(const platform::ControlEvent& e);
  int Event_Cancel(const platform::ControlEvent& e);

  int kind = 1;

 private:
  int Price() const;
};

}  // namespace career
