#pragma once
// RaceEvents: all the race simulation tells the pages that show a race, and the little it
// asks of the HUD. The simulation calls no page; the race pages register one listener
// with the race manager when they are built. Without one a race still runs: this base
// hears nothing and answers as a HUD that is not open.

#include <string_view>

#include "platform/entity_handle.hpp"

namespace race {

class Level;

class RaceEvents {
 public:
  RaceEvents() = default;
  RaceEvents(const RaceEvents&) = delete;
  RaceEvents& operator=(const RaceEvents&) = delete;
  virtual ~RaceEvents() = default;

  // What the cars read of the HUD: damage counts only while it is open and running.
  virtual bool HudOpen() const { return false; }
  virtual bool HudPaused() const { return false; }
  virtual platform::EntityHandle HudPlayer() const { return {}; }
  virtual int HudPlayerPlace() const { return 0; }
  virtual int ExtraItem() const { return 0; }

  // The player's car and its laps.
  virtual void SetPlayer(platform::EntityHandle /*car*/) {}
  virtual void ShowRoundTime(double /*time*/, int /*lap*/) {}
  virtual void RaceProgressBegin(double /*fraction*/) {}
  // The cars still racing changed; an elimination race's clock advanced.
  virtual void SetCarNum() {}
  virtual void EliminateTime(double /*dt*/) {}
  // The player's car is wrecked: the revive page offers it back, then the HUD holds the race
  // (its pause flag alone, the bridge keeps running).
  virtual void Wrecked(platform::EntityHandle /*car*/) {}
  virtual void HoldHud() {}

  // Items: a pick-up, a draw, the nitro time, the extra shield, the buttons.
  virtual void SetItemNum() {}
  virtual void SetItemNum(int /*item_id*/) {}
  virtual void RandonItem(int /*item_id*/) {}
  virtual void SetItemBtnIcon() {}
  virtual void SetNosTime(std::string_view /*text*/, bool /*show*/) {}
  virtual void UseExtraItem() {}
  virtual void ShowAutoSafe() {}

  // Transform and banners.
  virtual void SetRoleComic(std::string_view /*symbol*/) {}
  virtual void ShapeShiftStart() {}
  virtual void ShapeShiftEnd() {}
  virtual void SetFontShow(int /*id*/) {}
  virtual void SightAnim() {}

  // The start: the scene is shown, the countdown's numbers.
  virtual void LoadingDone() {}
  virtual void Countdown(int /*n*/) {}
  // The level's story dialogue, which starts the level's event graph when it ends; with no
  // one to tell it, the graph starts at once.
  virtual void Dialogue(Level& level);
  // A cup round was won (the round counter of the cup is already raised).
  virtual void RoundWon(int /*cup*/) {}
};

}  // namespace race
