/*
 * Copies the picture key its opener left in m_symbol onto the pop-up when it becomes active; both
 * buttons just close it.
 */
#include "career/cup_giftcar.hpp"

#include "game.hpp"

namespace career {

CupGiftcar::CupGiftcar(Game& g) : Page(g) {
  On("btn_close_cg", &CupGiftcar::Event_Close);
  On("btn_enter_cg", &CupGiftcar::Event_Close);
}

platform::Result CupGiftcar::EventActive(const platform::Caller&) {
  if (platform::Control* picture = Find("top_gift_map_pop_up")) picture->SetSymbol(m_symbol);
  return 1;
}

int CupGiftcar::Event_Close(const platform::ControlEvent&) {
  game.musiclist.BtnSound();
  CloseSelf();
  return 1;
}

}  // namespace career
