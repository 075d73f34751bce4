#pragma once
// map_net: the online race list. It lists the open normal races and the running
// festivals from the online data store and opens the one the player chooses.

#include <string>
#include <vector>

#include "career/online/net_asker.hpp"
#include "ui/page.hpp"

namespace career {

struct RaceInfo;

class MapNet : public ui::Page, public NetAsker {
 public:
  explicit MapNet(Game& g);

  platform::Result EventActive(const platform::Caller& caller) override;
  platform::Result EventDeactive(const platform::Caller& caller) override;
  void NoNetData() override;

  // The store's race info has arrived (RequestOver), or is there already.
  void Event_Raceinfo();
  int Event_Normal_Race(const platform::ControlEvent& e);
  int Event_Festival_Race(const platform::ControlEvent& e);
  int Event_Back(const platform::ControlEvent& e);

  int normal_count = 0;
  int fest_count = 0;

 private:
  // The buttons built so far (kept for reuse) and the race key behind each, by number.
  struct Buttons {
    std::vector<platform::Control*> controls;
    std::vector<std::string> keys;
  };
  platform::Control* NextButton(Buttons& buttons, int number, std::string_view template_name);
  void FillNormal(platform::Control& button, const RaceInfo& race);
  void FillFestival(platform::Control& button, const RaceInfo& race);
  void ShowLimit(platform::Control& button, const RaceInfo& race, std::string_view suffix);
  int OpenRace(const Buttons& buttons, int number, bool festival);

  Buttons normal_;
  Buttons festival_;
};

}  // namespace career
