#pragma once
// nextpage: the shared Next overlay (page "next", on its child 0). Its button
// "btn_next" reaches the opener by broadcast; its back key calls the opener's
// Event_Next from code, so the opener can tell the two apart.

#include <vector>

#include "ui/page.hpp"

namespace ui {

// A page that lays the Next overlay over itself and writes itself into
// m_pagescript. A call from code (FromCode) is the overlay's back key.
class NextStep {
 public:
  virtual ~NextStep() = default;
  virtual int Event_Next(const platform::ControlEvent& e) = 0;
};

class NextPage : public Page {
 public:
  explicit NextPage(Game& g) : Page(g) {}

  platform::Result EventInit(platform::ControlId) override { return 1; }
  platform::Result EventActive(const platform::Caller& caller) override;
  platform::Result EventKeyUp(int key) override;

  // Lays the overlay over the opener's page, as a dialog over a race page and as a window
  // over a shop, and makes the opener the one its button and back key reach.
  platform::Control& Show(NextStep& opener, bool as_dialog);
  // Takes the overlay away when it is open.
  void Hide();

  NextStep* m_pagescript = nullptr;
  // The tutorial hands, found at the first activation ("next_tutorial_hand_1").
  std::vector<platform::Control*> m_tutorial_hands;

 private:
  bool hands_found_ = false;
};

}  // namespace ui
