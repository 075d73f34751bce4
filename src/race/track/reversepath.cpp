/*
 * Switches loop driving on for competitors entering the section and off as they leave. Both events
 * go through Loop, which differs only by its flag, so whatever it sets on entering it also sets
 * back on leaving.
 */
#include "race/track/reversepath.hpp"

#include "game.hpp"
#include "race/racer.hpp"
#include "race/track/track_declarations.hpp"

namespace race {

const platform::EntityDeclaration& Reversepath::Declaration() const {
  static const platform::EntityDeclaration d =
      AreaDeclaration(AreaProperties({{"factor", 0.2}}), platform::kInit);
  return d;
}

void Reversepath::Init(platform::EntityHandle self) {
  EntityBehaviour::Init(self);
  // In the editor the pointer stays null, and Loop then skips the camera part.
  if (!m_entitySys->IsEditor()) m_camera = &game_.bridge.GetCamera();
}

int Reversepath::Event_Enter(platform::EntityHandle other, double, double) {
  return Loop(other, true);
}

int Reversepath::Event_Leave(platform::EntityHandle other, double, double) {
  return Loop(other, false);
}

int Reversepath::Loop(platform::EntityHandle other, bool on) {
  if (!AreaEnabled() || !IsCompetitor(game_, other)) return 0;
  Racer* racer = RacerOf(game_, other);
  // Car and racer are tested apart, so a competitor lacking one still gets the other's change.
  if (platform::CarComponent* car = m_entitySys->Car(other)) car->SetLoopDriving(on);
  if (racer != nullptr) racer->m_reverse = on;
  if (IsPlayerCar(game_, other) && m_camera != nullptr) {
    m_camera->EnableTargetUp(on);
    m_camera->ActiveProfile(on ? "GameCamera_on_circle" : "GameCamera", 1);
    if (racer != nullptr) racer->m_cameraid = 0;
  }
  return 1;
}

}  // namespace race
