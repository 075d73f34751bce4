#pragma once
// luckshop: the lucky shop, hosted by the top bar. Crystals buy a single or a ten draw;
// free single draws open as the player's total stars reach each stage.

#include "ui/page.hpp"

namespace economy {

class LuckShop : public ui::Page {
 public:
  static constexpr int kTenDraw = 10;

  explicit LuckShop(Game& g);

  platform::Result EventInit(platform::ControlId) override { return 1; }
  platform::Result EventActive(const platform::Caller& caller) override;
  platform::Result EventDeactive(const platform::Caller& caller) override;
  int Event_Back(const platform::ControlEvent& e);
  int Event_Luck_One(const platform::ControlEvent& e);
  int Event_Luck_Ten(const platform::ControlEvent& e);

  int m_price = 50;  // crystals per draw
  int m_star = 0;
  int m_stage = 1;
  bool m_free = false;
};

}  // namespace economy
