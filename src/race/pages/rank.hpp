#pragma once
// rank: the standings after the player's race. Eight bars slide in one after another
// and follow the live standings every frame; Next, on the Next overlay, goes on to
// the result page.

#include <array>
#include <string>

#include "platform/entity_handle.hpp"
#include "ui/page.hpp"
#include "ui/pages/nextpage.hpp"

namespace race {

class Car;

class Rank : public ui::Page, public ui::NextStep {
 public:
  static constexpr int kBars = 8;

  explicit Rank(Game& g);
  platform::Result EventActive(const platform::Caller& caller) override;
  platform::Result EventDeactive(const platform::Caller& caller) override;
  void Update(double dt) override;
  int Event_Next(const platform::ControlEvent& e) override;

  // One standing bar's controls and what they show now, so a frame sets only what changed.
  struct Bar {
    platform::Control* root = nullptr;
    platform::Control* back = nullptr;  // child 0: background and slide-in
    platform::Control* ranknum = nullptr;
    platform::Control* role = nullptr;
    platform::Control* name = nullptr;
    platform::Control* car = nullptr;
    platform::Control* time = nullptr;
    platform::Control* destroy = nullptr;
    platform::EntityHandle shown;  // the car the racer, name and car symbols belong to
    double time_shown = -1;
    int destroyed = -1;
    int player = -1;
  };

  // The standings of this frame written into the bars.
  void SetBars();

  std::array<Bar, kBars> m_bars{};
  int m_showbarnum = 0;
  std::string m_playername;
  bool m_isopen = false;

 private:
  void CreateBars();
  void SlideIn(int bar);
  void FillBar(Bar& bar, const Car& car);
  void WriteName(Bar& bar, const Car& car);
  bool created_ = false;
};

}  // namespace race
