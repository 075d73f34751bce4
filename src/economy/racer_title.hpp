#pragma once
// racer_title: the title page. Total stars reach title levels; the player views a level's
// titles and chooses one of a reached level, which changes the player car or race gold.

#include <array>

#include "ui/page.hpp"

namespace economy {

class RacerTitle : public ui::Page {
 public:
  static constexpr int kLevels = 6;
  static constexpr int kButtons = 8;
  static constexpr int kPerRow = 4;

  explicit RacerTitle(Game& g);

  platform::Result EventInit(platform::ControlId) override { return 1; }
  platform::Result EventActive(const platform::Caller& caller) override;
  platform::Result EventDeactive(const platform::Caller& caller) override;
  int Event_TitleLevel1(const platform::ControlEvent&) { return ViewLevel(1); }
  int Event_TitleLevel2(const platform::ControlEvent&) { return ViewLevel(2); }
  int Event_TitleLevel3(const platform::ControlEvent&) { return ViewLevel(3); }
  int Event_TitleLevel4(const platform::ControlEvent&) { return ViewLevel(4); }
  int Event_TitleLevel5(const platform::ControlEvent&) { return ViewLevel(5); }
  int Event_TitleLevel6(const platform::ControlEvent&) { return ViewLevel(6); }
  // Chooses the title at the position the button sends (1..8) of the viewed level.
  int Event_GetTitle(const platform::ControlEvent& e);
  int Event_Close(const platform::ControlEvent& e);

  int m_level = 1;        // the level viewed
  int m_title_level = 0;  // the player's title level

 private:
  void LayOutButtons();
  int ViewLevel(int level);
  void ShowTitles();

  std::array<platform::Control*, kButtons> buttons_{};
};

}  // namespace economy
