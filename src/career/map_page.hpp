#pragma once
// map_page: the world map. The six maps (and any cups the level order places) as
// buttons in one list; a map opens by stars or is bought open with crystals.

#include <vector>

#include "ui/page.hpp"

namespace career {

class MapPage : public ui::Page {
 public:
  explicit MapPage(Game& game);

  platform::Result EventActive(const platform::Caller& caller) override;
  platform::Result EventKeyUp(int key) override;

  int Event_Back(const platform::ControlEvent& e);
  int Event_Map_lv(const platform::ControlEvent& e);
  int Event_Map_Cup(const platform::ControlEvent& e);
  int Event_Lock_Normal(const platform::ControlEvent& e);
  int Event_Lock_Cup(const platform::ControlEvent& e);

  // Map buttons by map number - 1 and cup buttons by cup number - 1; a button the
  // level order never places has no price and stays out of the list.
  std::vector<platform::Control*> map_buttons;
  std::vector<platform::Control*> cup_buttons;
  std::vector<int> map_prices;
  std::vector<int> cup_prices;
  bool built = false;
  int m_stars = 0;

 private:
  void Build();
  void EvaluateLocks();
  void EvaluateMap(int map);
  void EvaluateCup(int cup);
  // Locked by stars, not bought open, and the developer switch off.
  bool Locked(int unlock_stars, int lock_entry) const;
  void EnableAll();
  void BuyOpen(std::vector<int>& locks, int index, int price);
};

}  // namespace career
