#include "ui/pages/nextpage.hpp"

#include "core/format.hpp"
#include "game.hpp"

namespace ui {

platform::Result NextPage::EventActive(const platform::Caller&) {
  if (!hands_found_) {
    hands_found_ = true;
    if (platform::Control* hand = Find("next_tutorial_hand_1")) m_tutorial_hands.push_back(hand);
  }
  return 1;
}

platform::Result NextPage::EventKeyUp(int key) {
  game.log.Print("key_code ", core::NumberChars(key).View());
  if (key == 27 && m_pagescript != nullptr) m_pagescript->Event_Next(platform::FromCode{});
  return 1;
}

}  // namespace ui
