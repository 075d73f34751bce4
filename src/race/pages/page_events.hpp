#pragma once
// PageEvents: the race pages' listener of the race (see race/race_events.hpp). It hands what
// the race tells to the HUD, the loading, countdown and revive pages, the story page and the
// cup page, and answers the race's questions from the HUD.

#include "race/race_events.hpp"

class Game;

namespace race {

class PageEvents final : public RaceEvents {
 public:
  explicit PageEvents(Game& game) : game_(game) {}

  bool HudOpen() const override;
  bool HudPaused() const override;
  platform::EntityHandle HudPlayer() const override;
  int HudPlayerPlace() const override;
  int ExtraItem() const override;

  void SetPlayer(platform::EntityHandle car) override;
  void ShowRoundTime(double time, int lap) override;
  void RaceProgressBegin(double fraction) override;
  void SetCarNum() override;
  void EliminateTime(double dt) override;
  void Wrecked(platform::EntityHandle car) override;
  void HoldHud() override;

  void SetItemNum() override;
  void SetItemNum(int item_id) override;
  void RandonItem(int item_id) override;
  void SetItemBtnIcon() override;
  void SetNosTime(std::string_view text, bool show) override;
  void UseExtraItem() override;
  void ShowAutoSafe() override;

  void SetRoleComic(std::string_view symbol) override;
  void ShapeShiftStart() override;
  void ShapeShiftEnd() override;
  void SetFontShow(int id) override;
  void SightAnim() override;

  void LoadingDone() override;
  void Countdown(int n) override;
  void Dialogue(Level& level) override;
  void RoundWon(int cup) override;

 private:
  Game& game_;
};

}  // namespace race
