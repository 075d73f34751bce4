#pragma once
// The race HUD's transform button with its cool-down and paid skip, the transform and
// nitro time read-outs, the racer comic, and the boost gauge that fills while drifting.

#include <string_view>

#include "platform/ui_system.hpp"

class Game;

namespace race {

class Battle;

class BattleTransform {
 public:
  BattleTransform(Game& game, Battle& hud) : game_(game), hud_(hud) {}

  // Activation: the cool-down of the player's racer, and the controls back to a race start.
  void Setup();
  void HideNotices();
  void ResetGauge();
  // An online race offers no paid skip and no transform item.
  void HideOnlineMarkers();

  // Frame steps, in the frame's order.
  void CoolDown(double dt);
  void TransformTimer(double dt);
  void Gauge(double dt);
  void CrystalMarker();

  int ShapeShift();
  int EvergySpeedUp();
  void ShapeShiftStart();
  void ShapeShiftEnd();
  bool SetRoleComic(std::string_view symbol);
  void SetNosTime(std::string_view text, bool show);

  double m_shapeshiftcd = 0;
  // How long a paid skip leaves of the cool-down, and what it costs.
  static constexpr double kSkipLeft = 0.1;
  static constexpr int kSkipGold = 500;

 private:
  static void ShowChild(platform::Control* control, int child, bool shown);

  Game& game_;
  Battle& hud_;
  platform::Control* m_cdcontrol = nullptr;
  platform::Control* m_shapeshift_gold = nullptr;
  platform::Control* m_shapeshift_cry = nullptr;
  platform::Control* m_shapeshifttimefont = nullptr;
  platform::Control* m_role_comic = nullptr;
  platform::Control* m_battle_energy_bar = nullptr;
  platform::Control* m_nostime = nullptr;
};

}  // namespace race
