#pragma once
// gift_page: the activity page with four featured gift packs, one of them selected,
// and the big button that buys it.

#include <array>
#include <vector>

#include "ui/page.hpp"

namespace economy {

class GiftPage : public ui::Page {
 public:
  static constexpr int kFeatured = 4;

  explicit GiftPage(Game& g);

  platform::Result EventActive(const platform::Caller& caller) override;

  int Event_ShowGift(const platform::ControlEvent& e);
  int Event_GetGift(const platform::ControlEvent& e);
  int Event_Close(const platform::ControlEvent& e);

  // The selected position 1..4, kept between openings; 0 before the first.
  int select = 0;
  std::vector<int> m_gifts;  // the featured gift indexes

 private:
  void Fill();
  void ShowSelection();

  bool found_ = false;
  std::array<platform::Control*, kFeatured> buttons_{};
};

}  // namespace economy
