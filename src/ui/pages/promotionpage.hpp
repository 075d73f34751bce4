#pragma once
// promotionpage: the promotion notice of page "promotion_net", a picture the shell
// registers.

#include <string>

#include "ui/page.hpp"

namespace ui {

class PromotionPage : public Page {
 public:
  explicit PromotionPage(Game& game);

  platform::Result EventInit(platform::ControlId id) override;
  platform::Result EventActive(const platform::Caller& caller) override;
  platform::Result EventKeyUp(int key) override;
  int Event_Close(const platform::ControlEvent& e);

  std::string m_symbol = "_promotion_image_";

 private:
  platform::Control* notice_ = nullptr;
};

}  // namespace ui
