#pragma once
// agreement: the user agreement, one text page at a time with a page label and
// previous and next buttons.

#include "ui/page.hpp"

namespace ui {

inline constexpr int kAgreementPages = 18;

class Agreement : public Page {
 public:
  explicit Agreement(Game& game);

  platform::Result EventActive(const platform::Caller& caller) override;
  platform::Result EventKeyUp(int key) override;
  int Event_Pre(const platform::ControlEvent& e);
  int Event_Next(const platform::ControlEvent& e);
  int Event_Close(const platform::ControlEvent& e);

  int m_index = 1;              // the page shown, from 1
  int m_max = kAgreementPages;  // the page count, written by the opener

 private:
  void ShowPage();
};

}  // namespace ui
