#pragma once
// reward: today's tasks and the achievements, each on a bar with its progress and
// reward, paid when the player claims a completed one. Hosted by the top bar.

#include <array>

#include "ui/page.hpp"

namespace data {
struct RewardRow;
}

namespace economy {

class Reward : public ui::Page {
 public:
  static constexpr int kBars = 19;
  static constexpr int kTaskTab = 1;
  static constexpr int kAchievementTab = 2;

  explicit Reward(Game& g);

  platform::Result EventActive(const platform::Caller& caller) override;
  int Event_Task(const platform::ControlEvent& e);
  int Event_Achive(const platform::ControlEvent& e);
  // Claims the row of the bar whose position the claim button sends.
  int Event_Get(const platform::ControlEvent& e);
  int Event_Close(const platform::ControlEvent& e);

  int tab = kTaskTab;

 private:
  enum class Claim { kUnfinished, kClaimable, kClaimed };

  void FindBars();
  void Fill();
  void ShowBar(int position, const data::RewardRow& row, int progress, Claim claim);
  // The row a bar position shows on the current tab, and how far it is; nothing past the tab.
  const data::RewardRow* RowAt(int position, int& progress, Claim& claim);

  std::array<platform::Control*, kBars> m_bars{};
  platform::Control* list_ = nullptr;
};

}  // namespace economy
