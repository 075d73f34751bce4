/*
 * Opens one shared overlay for whichever page asks and remembers that page as the receiver of the
 * back key. Show must run before the back key has any effect, and each call replaces the previous
 * opener. The tutorial hand is collected at the first activation.
 */
#include "ui/pages/nextpage.hpp"

#include <string_view>

#include "core/format.hpp"
#include "game.hpp"
#include "ui/control_constants.hpp"

namespace ui {

namespace {
constexpr std::string_view kName = "next";
}  // namespace

platform::Result NextPage::EventActive(const platform::Caller&) {
  // The flag keeps later activations from adding the same hand to the list again.
  if (!hands_found_) {
    hands_found_ = true;
    if (platform::Control* hand = Find("next_tutorial_hand_1")) m_tutorial_hands.push_back(hand);
  }
  return 1;
}

platform::Control& NextPage::Show(NextStep& opener, bool as_dialog) {
  platform::Control& next = as_dialog ? ui().OpenDialog(kName) : ui().OpenWindow(kName);
  // Only the address is kept, and Hide does not clear it, so the opener must outlive its use by
  // the back key.
  m_pagescript = &opener;
  return next;
}

void NextPage::Hide() {
  if (ui().IsOpen(kName)) ui().Close(ui().GetPage(kName));
}

platform::Result NextPage::EventKeyUp(int key) {
  game.log.Print("key_code ", core::NumberChars(key).View());
  if (key == kBackKey && m_pagescript != nullptr) m_pagescript->Event_Next(platform::FromCode{});
  return 1;
}

}  // namespace ui
