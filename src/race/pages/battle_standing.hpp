#pragma once
// The race HUD's standing: the player's rank and the car count, one progress marker per
// car, the HP bars with the drivers' names, the banners, the danger sight, the level's
// star targets and the coin display.

#include <array>
#include <string>
#include <string_view>

#include "platform/car_component.hpp"
#include "platform/ui_system.hpp"

class Game;

namespace race {

class Battle;
class Car;

class BattleStanding {
 public:
  static constexpr int kMarkers = 9;
  static constexpr int kBars = 8;
  // HP bars show for cars nearer than this along the track, and float higher the farther
  // they are: the line through 5 -> 50 and 500 -> 450, limited to 50 ... 450.
  static constexpr double kBarRange = 70;
  static constexpr double kBarSlope = 400.0 / 495.0;
  static constexpr double kBarBase = 50 - 5 * kBarSlope;
  static constexpr double kBarLow = 50, kBarHigh = 450;

  BattleStanding(Game& game, Battle& hud);

  void InitAiName();
  void Collect();
  // Markers back to the left end, one per car; the bars hidden and empty.
  void ResetMarkersAndBars();
  // Each car of the car list gets its bar, marker and driver name.
  void HandOut();
  void SetTarget();
  void SetCoinIcon();
  void HideBanner();
  void HideSight();

  // Frame steps.
  void SpeedDisplay();
  void Rank();
  void MarkersAndBars();
  void Sight();

  void SetCarNum();
  bool SetFontShow(int id);
  void SightAnim();

  std::array<platform::Control*, kMarkers> m_carmarks{};
  std::array<platform::Control*, kBars> m_lifebars{};
  platform::Control* m_autosafe = nullptr;

 private:
  void Name(std::size_t index, Car& car, platform::Control* label);
  void MarkerAndBar(std::size_t index, const Car* player, const platform::CarComponent* pc);
  void PlaceBar(platform::Control& bar, const platform::CarComponent& car, double distance);
  platform::Vec2 Scaled(const platform::CarComponent& car) const;

  Game& game_;
  Battle& hud_;
  platform::Control* m_playerrank = nullptr;
  platform::Control* m_carsnum = nullptr;
  platform::Control* m_fontshow = nullptr;
  platform::Control* m_sight = nullptr;
  platform::Control* speednum_ = nullptr;
  platform::Control* leftpoint_ = nullptr;
  platform::Control* rightpoint_ = nullptr;
  // The player's rank this frame, for the HP bars.
  int rank_now_ = 0;
  // Symbol keys built once.
  std::array<std::string, 17> rank_symbols_;
  std::array<std::string, 10> banner_symbols_;
};

}  // namespace race
