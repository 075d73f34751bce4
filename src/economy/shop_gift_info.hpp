#pragma once
// shop_gift_info: the pack detail dialog. Until the gift dialogs come it only keeps
// the gift index it was set to.

#include "ui/page.hpp"

namespace economy {

class ShopGiftInfo : public ui::Page {
 public:
  explicit ShopGiftInfo(Game& g) : Page(g) {}
  // Fills the dialog for a gift index; callers open the page as a dialog first.
  void SetPage(int gift_index) { m_giftid = gift_index; }

  int m_giftid = 0;
};

}  // namespace economy
