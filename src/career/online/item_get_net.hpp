#pragma once
// item_get_net: the dialog that shows one online reward with its amount.

#include <string>

#include "ui/page.hpp"

namespace career {

class ItemGetNet : public ui::Page {
 public:
  explicit ItemGetNet(Game& g);

  // kind "gold", "crystal", "item", "real" or "money"; item id for items.
  void SetPage(std::string_view kind, int amount, int item = 0);
  // Opens the dialog and shows the reward.
  void Open(std::string_view kind, int amount, int item = 0);

  platform::Result EventActive(const platform::Caller& caller) override;
  int Event_Enter(const platform::ControlEvent& e);

 private:
  platform::Control* icon_ = nullptr;
  platform::Control* num_ = nullptr;
};

}  // namespace career
