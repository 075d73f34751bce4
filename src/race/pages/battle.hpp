#pragma once
// battle: the race HUD. For now only what the race itself needs of it: it starts
// the race's mode and laps when it opens, ends the player's race on its last lap
// and keeps the paused flag. Steering, items and gauges come with the real HUD;
// until then the player's car stays on autopilot.

#include <string>

#include "platform/entity_handle.hpp"
#include "ui/page.hpp"

namespace race {

class Battle : public ui::Page {
 public:
  explicit Battle(Game& g) : Page(g) {}

  platform::Result EventActive(const platform::Caller& caller) override;
  platform::Result EventDeactive(const platform::Caller& caller) override;
  void Update(double dt) override;

  void SetPlayer(platform::EntityHandle car) { m_player = car; }
  // The lap the player closed; its last lap ends the race and opens the standings.
  void ShowRoundTime(double seconds, int lap);
  void RaceProgressBegin(double fraction) { m_progressbegin = fraction; }
  void EliminateTime(double dt) { m_eliminatetime += dt; }

  // What the car tells the HUD; kept, to be shown by the real HUD.
  void SetItemNum(int item_id = 0) { m_itemnum = item_id; }
  void SetItemBtnIcon() { ++m_itembtnicon; }
  // Fires the extra item drawn from a box; nothing when none is held.
  void Event_UseExtraItem();
  void SetNosTime(std::string text, bool shown) {
    m_nostext = std::move(text);
    m_nosshown = shown;
  }
  void SetRoleComic(std::string symbol) { m_rolecomic = std::move(symbol); }
  void ShapeShiftStart() { m_shapeshifttimer = true; }
  void ShapeShiftEnd() { m_shapeshifttimer = false; }
  void SetCarNum() { ++m_carnum; }
  void SetFontShow(int id) { m_fontshow = id; }
  // An item box's item for the player's item draw; it is the extra item at once.
  void RandonItem(int item_id) {
    if (m_isopen) m_extraitemid = item_id;
  }
  void SightAnim() { ++m_sight; }

  platform::EntityHandle m_player;
  bool m_pause = false;
  bool m_isopen = false;
  int m_extraitemid = 0;
  bool m_autosafe = false;
  int m_playerranknum = 0;
  int m_itemnum = 0;
  int m_itembtnicon = 0;
  std::string m_nostext;
  bool m_nosshown = false;
  std::string m_rolecomic;
  bool m_shapeshifttimer = false;
  int m_carnum = 0;
  int m_fontshow = 0;
  int m_sight = 0;
  double m_progressbegin = 0;
  double m_eliminatetime = 0;
  double m_lastroundtime = 0;
};

}  // namespace race
