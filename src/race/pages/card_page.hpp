#pragma once
// card: after a won map race, five face-down cards hide five prizes. The player turns
// one, higher VIP levels get more turned at random; every turned card pays at once, the
// rest are then shown unpaid, and continue goes on to the end menu.

#include <array>

#include "data/prize_data.hpp"
#include "ui/page.hpp"

namespace race {

class CardPage : public ui::Page {
 public:
  static constexpr int kCards = data::CardGiftTable::kCards;

  explicit CardPage(Game& g);
  platform::Result EventActive(const platform::Caller& caller) override;
  int Event_Flop(const platform::ControlEvent& e);
  int Event_Goon(const platform::ControlEvent& e);
  int Event_GetAll(const platform::ControlEvent& e);
  // Leaves for the end menu at once, as a race that earns no cards does.
  void Skip();

  int m_cardcount = 0;
  int m_cardnum = 0;
  std::array<int, kCards + 1> m_open_cards{};  // cards 1..5
  int m_opencount = 0;
  bool m_getitem = false;
  std::array<data::PrizeKind, kCards> m_itemsname{};
  std::array<int, kCards + 1> m_items{};      // positions 1..5
  std::array<int, kCards + 1> m_itemstype{};  // 0 not dealt, 1 gold, 2 crystal, 3 item

 private:
  int Back();
  void DrawPrizes();
  void CreateCards();
  void Deal(int card, bool pay);
  void FlipEnded(int card);
  int PickPrize();
  std::array<platform::Control*, kCards + 1> buttons_{};
  std::array<platform::Control*, kCards + 1> faces_{};
  bool created_ = false;
};

}  // namespace race
