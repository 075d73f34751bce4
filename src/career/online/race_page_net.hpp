#pragma once
// race_page_net: one normal online race: its rewards, its leaderboard and the player's
// own rank; the start of the race with a ticket, and the claim of its reward once over.

#include <optional>
#include <string>
#include <vector>

#include "career/online/net_asker.hpp"
#include "ui/page.hpp"
#include "ui/pages/shown_again.hpp"

namespace career {

struct RaceInfo;

class RacePageNet : public ui::Page, public NetAsker, public ui::ShownAgain {
 public:
  explicit RacePageNet(Game& g);

  platform::Result EventActive(const platform::Caller& caller) override;
  platform::Result EventDeactive(const platform::Caller& caller) override;
  void NoNetData() override { ShowLeaderboard(); }

  // The top bar shows the page again: the race shown before is asked for anew.
  void OnShownAgain() override {
    if (m_netupdate && !m_racekey.empty()) SetRaceKey();
  }
  // Shows a race (none: the race shown before) and asks for its leaderboard.
  void SetRaceKey(std::optional<std::string_view> race_key = std::nullopt);
  // The leaderboard has arrived (RequestOver).
  void Event_RankList();
  int Event_Refresh(const platform::ControlEvent& e);
  int Event_Back(const platform::ControlEvent& e);
  int Event_Start_NetRace(const platform::ControlEvent& e);
  int Event_GetReward(const platform::ControlEvent& e);

  std::string m_racekey;
  bool m_limit = false;
  bool m_netupdate = true;

 private:
  std::optional<RaceInfo> Race() const;
  void ShowLeaderboard();
  void EnableButton(std::string_view name, bool enabled);

  std::vector<platform::Control*> cells_;
};

}  // namespace career
