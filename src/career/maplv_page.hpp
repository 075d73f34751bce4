#pragma once
// maplv_page: the level list of one map. Its levels in rows of five with mode, name,
// number and stars or star lock, the map's cup after the last level, and the map's
// all-stars prize.

#include <vector>

#include "ui/page.hpp"

namespace career {

class MapLvPage : public ui::Page {
 public:
  static constexpr int kRows = 20;
  static constexpr int kPerRow = 5;
  static constexpr int kButtons = kRows * kPerRow;

  explicit MapLvPage(Game& game);

  platform::Result EventActive(const platform::Caller& caller) override;
  platform::Result EventKeyUp(int key) override;

  int Event_Back(const platform::ControlEvent& e);
  int Event_Map_lv_Info(const platform::ControlEvent& e);
  int Event_Map_Cup(const platform::ControlEvent& e);
  int Event_Cup_Car(const platform::ControlEvent& e);
  int Event_Level_Gift(const platform::ControlEvent& e);

  // Built once: rows, then level and cup buttons by position 1..100 (index position - 1).
  std::vector<platform::Control*> rows;
  std::vector<platform::Control*> level_buttons;
  std::vector<platform::Control*> cup_buttons;
  bool built = false;
  int map = 0;
  int m_stars = 0;
  int map_stars = 0;
  int map_max_stars = 0;

 private:
  void Build();
  void FillLevel(int k);
  void FillCup(int position, int index, int cup);
  void FillGift();
  const std::vector<int>& MapCups() const;
};

}  // namespace career
