#pragma once
// daily_challenge: the seven-day ladder of challenge races. Shows each day's stars,
// starts today's race through the level information page while today has no star,
// and pays the banked gold on day 7.

#include <array>

#include "state/challenge.hpp"
#include "ui/page.hpp"

namespace career {

class DailyChallenge : public ui::Page {
 public:
  static constexpr int kDays = state::DailyChallenge::kDays;
  static constexpr int kStarsPerDay = 3;

  explicit DailyChallenge(Game& game);

  platform::Result EventActive(const platform::Caller& caller) override;

  int Event_Start(const platform::ControlEvent& e);
  int Event_GetGold(const platform::ControlEvent& e);
  int Event_Back(const platform::ControlEvent& e);

  // Today's day as last shown.
  int day = 0;
  // The day cells, looked up on the first visit and kept.
  std::array<platform::Control*, kDays> cells{};
  bool found = false;

 private:
  void FindCells();
  void ShowGold();
};

}  // namespace career
