#pragma once
// shop_gift_info: the pack detail dialog, with the price style the shell chose, the
// pack's contents in up to six cells, and its buy button.

#include <vector>

#include "ui/page.hpp"

namespace economy {

class ShopGiftInfo : public ui::Page {
 public:
  static constexpr int kCells = 6;

  explicit ShopGiftInfo(Game& g);
  // Fills the dialog for a gift index; callers open the page as a dialog first.
  void SetPage(int gift_index);

  platform::Result EventActive(const platform::Caller& caller) override;
  platform::Result EventTouchBegin(int, double, double) override { return 1; }

  int Event_Gift(const platform::ControlEvent& e);
  int Event_Gift_NET(const platform::ControlEvent& e);
  int Event_Close(const platform::ControlEvent& e);

  int gift_id = 0;

 private:
  void FindPackWindows();
  void ShowPriceStyle();
  void FillCells(int gift_index);

  bool found_ = false;
  std::vector<platform::Control*> windows_;  // by gift index - 1; nothing when missing
  std::vector<platform::Control*> titles_;
};

}  // namespace economy
