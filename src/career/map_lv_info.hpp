#pragma once
// map_lv_info: the level information before a map level or a challenge day: number,
// mode, city, the three star targets and three race items for sale. Start charges one
// energy point and hands over to the story's title card.

#include <array>

#include "ui/page.hpp"

namespace career {

class MapLvInfo : public ui::Page {
 public:
  static constexpr int kOffers = 3;
  static constexpr int kGold = 1;
  static constexpr int kCrystal = 2;

  explicit MapLvInfo(Game& game);

  platform::Result EventActive(const platform::Caller& caller) override;

  int Event_Cancel(const platform::ControlEvent& e);
  int Event_Anim(const platform::ControlEvent& e);
  int Event_BuyItem(const platform::ControlEvent& e);

  // By button id - 1: the item offered, its price kind (kGold, kCrystal) and price.
  std::array<int, kOffers> m_items{};
  std::array<int, kOffers> price_kinds{};
  std::array<int, kOffers> prices{};
  bool starting = false;
  bool built = false;

 private:
  void ShowLevel();
  void FillOffers();
  void ShowOffer(int i);
  void OfferGiftList();
  void StartRace();
};

}  // namespace career
