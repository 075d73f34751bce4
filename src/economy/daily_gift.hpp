#pragma once
// daily_gift: the sign-in window, one gift a calendar day along a ladder of 15 days.
// On channels with the network check the gift waits for the shell's IsNetwork answer.

#include "data/sign_in_data.hpp"
#include "ui/page.hpp"

namespace economy {

class DailyGift : public ui::Page {
 public:
  explicit DailyGift(Game& g);

  platform::Result EventActive(const platform::Caller& caller) override;
  platform::Result EventDeactive(const platform::Caller& caller) override;
  int Event_Get_IsNetwork(const platform::ControlEvent& e);
  int Event_Get(const platform::ControlEvent& e);
  int Event_Cancel(const platform::ControlEvent& e);
  // The shell's answer to the sign-in request; only an answer to an open request counts.
  void IsNetwork(bool online);
  // Grants the sign-in row of a sign-in day (from 1) times the VIP multiplier.
  void GetGift(int day);

  // The ladder's position of a sign-in day: after day 15 it starts again at 1.
  static int LadderDay(int day) { return (day - 1) % data::SignInRows::kDays + 1; }

  int show_day = 1;
  // A sign-in request was sent and the shell has not answered yet.
  bool asking = false;

 private:
  void ShowDays();

  // Once a sign-in hid the highlight it stays hidden for the rest of the process.
  bool signed_ = false;
};

}  // namespace economy
