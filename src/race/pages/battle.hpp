#pragma once
// battle: the race HUD. It opens when the race begins and stays until the race ends or
// the player leaves it. It steers the player's car from its two buttons (or hands the
// steering to the device tilt), fires the three item slots and the extra item drawn from
// item boxes, runs the transform cool-down and the boost gauge, shows the race and lap
// times, the rank, the progress markers and the HP bars, and ends the race after the
// last lap. Its paused flag is shared with the pause, revive and shop pages and the cars.
//
// The work is split into helpers it owns: items and the draw, transform and gauge,
// timers, the standing displays, and the hooks of the elimination and tutorial steps.
// All of them share the per-race state (BattleRace), started afresh on every activation.

#include <string_view>

#include "platform/entity_handle.hpp"
#include "race/pages/battle_items.hpp"
#include "race/pages/battle_standing.hpp"
#include "race/pages/battle_state.hpp"
#include "race/pages/battle_timers.hpp"
#include "race/pages/battle_transform.hpp"
#include "race/pages/elimination.hpp"
#include "race/pages/tutorial.hpp"
#include "ui/page.hpp"

namespace data {
struct LevelRow;
}
namespace ui {
class Steerbutton;
}

namespace race {

class Car;

class Battle : public ui::Page, public BattleRace {
 public:
  explicit Battle(Game& g);

  platform::Result EventInit(platform::ControlId id) override;
  platform::Result EventActive(const platform::Caller& caller) override;
  platform::Result EventDeactive(const platform::Caller& caller) override;
  void Update(double dt) override;
  platform::Result EventKeyUp(int key) override;

  // The race's pause. PauseRace stops the race through the bridge and sets the paused flag;
  // ResumeRace clears the flag and lets the race go on. The flag alone (HudOnly) changes
  // where the race is held elsewhere: a destroyed player's car, a revive, the HUD opening
  // and closing.
  enum class Through { Bridge, HudOnly };
  void PauseRace(Through how = Through::Bridge);
  void ResumeRace(Through how = Through::Bridge);
  // While the HUD is open its paused flag holds the scene's entities too.
  void HoldScene();

  // Operations other pages and the cars call.
  void SetPlayer(platform::EntityHandle car);
  // The player's car, or nothing when none is set or it no longer exists.
  Car* PlayerCar() const;
  void SetItemNum() { items.SetItemNum(); }
  // The AI car's pick-up calls it with its item: nothing to show.
  void SetItemNum(int /*item_id*/) {}
  void SetItemBtnIcon() { items.SetItemBtnIcon(); }
  void RandonItem(int item_id) { items.RandonItem(item_id); }
  int OpenItemShop() { return items.OpenItemShop(); }
  void SetGravity();
  void ShapeShiftStart() { transform.ShapeShiftStart(); }
  void ShapeShiftEnd() { transform.ShapeShiftEnd(); }
  bool SetRoleComic(std::string_view symbol) { return transform.SetRoleComic(symbol); }
  void SetNosTime(std::string_view text, bool show) { transform.SetNosTime(text, show); }
  void ShowRoundTime(double time, int lap) { timers.ShowRoundTime(time, lap); }
  // The car count; in an elimination race that leaves the player alone the race ends.
  void SetCarNum();
  bool SetFontShow(int id) { return standing.SetFontShow(id); }
  void SightAnim() { standing.SightAnim(); }
  // Nothing shown depends on it.
  void RaceProgressBegin(double /*fraction*/) {}
  void EliminateTime(double dt) { elimination.EliminateTime(dt); }
  void Eliminate() { elimination.Eliminate(); }
  void SetTutorialStage(int n) { tutorial.SetTutorialStage(n); }
  void Tutorial() { tutorial.RunStage(); }
  void TutorialTalk(int n) { tutorial.TutorialTalk(n); }
  void TutorialEnd(std::initializer_list<int> hands) { tutorial.TutorialEnd(hands); }

  // Control events.
  int Event_Pause(const platform::ControlEvent& e);
  int Event_UseItem(const platform::ControlEvent& e);
  int Event_UseExtraItem(const platform::ControlEvent& e);
  int Event_ShowItem(const platform::ControlEvent& e);
  int Event_ShapeShift(const platform::ControlEvent& e);
  int Event_EvergySpeedUp(const platform::ControlEvent& e);

  // For the helpers.
  using Page::Find;
  platform::Vec2 ClientSize() const;
  bool IsShown() const;
  // The race is over for the HUD: the race end, the HUD closed, the next page opened.
  void EndRace(std::string_view next_page);
  // Pauses nothing itself: the top bar opens over the race on its first page.
  void OpenTopBarOn(std::string_view first_page);

  platform::EntityHandle m_player;
  bool m_isopen = false;
  // Readable everywhere; written only through PauseRace and ResumeRace.
  const bool& m_pause = pause_;
  int m_mode = 0;
  int m_maxround = 0;
  const data::LevelRow* m_data = nullptr;
  ui::Steerbutton* m_ctrl_left = nullptr;
  ui::Steerbutton* m_ctrl_right = nullptr;
  platform::Control* m_panel = nullptr;

  race::Elimination elimination;
  race::Tutorial tutorial;
  BattleItems items;
  BattleTransform transform;
  BattleTimers timers;
  BattleStanding standing;

 private:
  void Steer();
  void TogglePanel();

  bool pause_ = false;
};

}  // namespace race
