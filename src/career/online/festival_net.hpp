#pragma once
// festival_net: a festival: its races with a festival ticket, and the prize wheel that
// its coins pay for, at most one draw per 300 seconds of game time.

#include <array>
#include <optional>
#include <string>

#include "career/online/net_asker.hpp"
#include "career/online/online_records.hpp"
#include "ui/page.hpp"
#include "ui/pages/shown_again.hpp"

namespace data {
struct Wheel;
}

namespace career {

struct RaceInfo;

class FestivalNet : public ui::Page, public NetAsker, public ui::ShownAgain {
 public:
  static constexpr double kDrawCoolDown = 300;

  explicit FestivalNet(Game& g);

  platform::Result EventActive(const platform::Caller& caller) override;
  platform::Result EventDeactive(const platform::Caller& caller) override;
  void Update(double dt) override;
  void NoNetData() override { Event_Back(platform::FromCode{}); }

  // The top bar shows the page again: the race shown before is asked for anew.
  void OnShownAgain() override {
    if (m_netupdate && !m_racekey.empty()) SetRaceKey();
  }
  // Shows a festival (none: the one shown before) and asks for its prize records.
  void SetRaceKey(std::optional<std::string_view> race_key = std::nullopt);
  // The prize records have arrived (RequestOver).
  void Event_Festival();
  int Event_FestivalRace(const platform::ControlEvent& e);
  int Event_LuckyDraw(const platform::ControlEvent& e);
  int Event_Back(const platform::ControlEvent& e);
  int Event_OnDesktop(const platform::ControlEvent& e);
  // The shell's verdict on a prize claim.
  void GetRealReward(bool ok);

  std::string m_racekey;
  bool m_limit = false;
  bool m_netupdate = true;
  bool draw_requested = false;
  int slot = 0;
  bool spinning = false;
  double last_draw = 0;

 private:
  std::optional<RaceInfo> Race() const;
  const data::Wheel* WheelOf(const RaceInfo& race) const;
  void Draw(const RaceInfo& race);
  // A slot drawn on a festival's wheel; `pays` when the slot had prizes left at the draw.
  struct Prize {
    int slot = 0;
    std::string race_key;
    bool pays = false;
  };
  void PayPrize(const Prize& spin);
  void ShowCoins(int festival_id);
  void ShowCoolDown();

  std::array<PrizeSlot, kWheelSlots> slots_{};
  Prize spin_;       // the last spin, paid when the wheel stops on this page
  Prize unclaimed_;  // a physical prize or phone credit drawn and not yet claimed; slot 0 none
  bool claim_pending_ = false;
  int shown_wait_ = -1;  // the cool-down seconds on show; -1 hidden
};

}  // namespace career
