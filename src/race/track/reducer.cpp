/*
 * Slows competitors while they are on the ground, and undoes it when they leave. Enter and Leave
 * mirror each other over four things: speed ratio, message, drift and wheel effect. A change added
 * to one needs its counterpart in the other, or cars keep it after leaving.
 */
#include "race/track/reducer.hpp"

#include "game.hpp"
#include "race/racer.hpp"
#include "race/track/track_declarations.hpp"

namespace race {

namespace {
constexpr int kSlowMessage = 1005;
constexpr int kSpeedBackMessage = 1008;
}  // namespace

const platform::EntityDeclaration& Reducer::Declaration() const {
  static const platform::EntityDeclaration d = AreaDeclaration(
      AreaProperties({{"factor", 0.6}, {"ground_effect", 0.0}, {"maxangular", 0.0}}),
      platform::kInit);
  return d;
}

int Reducer::Event_Enter(platform::EntityHandle other, double, double) {
  if (!AreaEnabled()) return 0;
  Racer* racer = RacerOf(game_, other);
  platform::CarComponent* car = m_entitySys->Car(other);
  // Others are still answered with 1, but nothing about them changes.
  if (!IsCompetitor(game_, other) || racer == nullptr || car == nullptr) return 1;
  const platform::PropertyTable& p = Properties();
  // A grass pendant replaces the ground's own factor.
  const double ratio = game_.tables.exl_power_info.Effect(racer->m_extra_equip)
                           .SlowGroundFactor(p.Number("factor", 0.6));
  car->SetSpeedDownRatio(ratio);
  // Carries the ratio after the pendant was applied, the same one the car was just given.
  m_entitySys->SendEntityMessage(kSlowMessage, "1.3", other, ratio, 0);
  car->EnableDrift(false);
  car->WheelEffect(static_cast<int>(p.Number("ground_effect", 0)), true);
  return 1;
}

int Reducer::Event_Leave(platform::EntityHandle other, double, double) {
  if (!AreaEnabled()) return 0;
  platform::CarComponent* car = m_entitySys->Car(other);
  if (!IsCompetitor(game_, other) || car == nullptr) return 1;
  // A ratio of 1 is full speed, so no pendant or racer has to be looked up here.
  car->SetSpeedDownRatio(1);
  m_entitySys->SendEntityMessage(kSpeedBackMessage, "1.3", other, 0, 0);
  car->EnableDrift(true);
  // Read from the same property as on entering, so the effect switched off is the one switched on.
  car->WheelEffect(static_cast<int>(Properties().Number("ground_effect", 0)), false);
  return 1;
}

}  // namespace race
