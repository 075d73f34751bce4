#pragma once
// helppage: the tip dialog of page "help_page", showing one tip by its id from the
// tips table. Both of its buttons only dismiss the tip.

#include "ui/page.hpp"

namespace ui {

class HelpPage : public Page {
 public:
  explicit HelpPage(Game& game);

  // Opens the page as a dialog (or a window) and shows the tip, as every caller does.
  void ShowTip(int id, bool as_dialog);
  // Shows a tip on the open page; an id without a row, or a prompt not found yet,
  // keeps the id and leaves the prompt as it is.
  void SetPage(int id);

  platform::Result EventActive(const platform::Caller& caller) override;
  int Event_Close(const platform::ControlEvent& e);
  int Event_Enter(const platform::ControlEvent& e);

  int m_pageid = 0;

 private:
  platform::Control* prompt_ = nullptr;
};

}  // namespace ui
