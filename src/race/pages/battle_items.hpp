#pragma once
// The race HUD's item slots, their icons and counts, the extra item drawn from item
// boxes with its slot-machine animation, and the item shop opened from a race.

#include <array>

#include "platform/ui_system.hpp"

class Game;

namespace race {

class Battle;

class BattleItems {
 public:
  BattleItems(Game& game, Battle& hud) : game_(game), hud_(hud) {}

  // The slot buttons and the transform button, gathered on the first activation.
  void Collect();
  // No draw on screen, the empty extra-item icon.
  void ResetDraw();
  void SetItemNum();
  void SetItemBtnIcon();
  void RandonItem(int item_id);
  int UseItem(int slot);
  int UseExtraItem();
  int ShowItem();
  int OpenItemShop();

  // The four buttons: slots 1..3, then the transform button.
  std::array<platform::Control*, 4> item_buttons{};

 private:
  void ShowExtraIcon(int item_id);
  void DrawEnded();

  Game& game_;
  Battle& hud_;
  std::array<platform::Control*, 4> counts_{};
  platform::Control* extra_ = nullptr;
  platform::Control* randomitem_ = nullptr;
  platform::Control* randomeffect_ = nullptr;
  platform::Control* bottom_right_ = nullptr;
};

}  // namespace race
