/*
 * Marks a competitor for being put back, storing this area's position and direction in its Racer,
 * and freezes the camera while the player's car is inside. The editor's camera is left alone.
 */
#include "race/track/resetarea.hpp"

#include "game.hpp"
#include "race/racer.hpp"
#include "race/track/track_declarations.hpp"

namespace race {

const platform::EntityDeclaration& Resetarea::Declaration() const {
  static const platform::EntityDeclaration d =
      AreaDeclaration(AreaProperties({{"factor", 0.2}}), platform::kInit | platform::kUpdate);
  return d;
}

int Resetarea::Event_Enter(platform::EntityHandle other, double, double) {
  if (!AreaEnabled()) return 0;
  if (!IsCompetitor(game_, other)) return 1;
  Racer* racer = RacerOf(game_, other);
  // A second area before the car was put back keeps the first point.
  if (racer != nullptr && !racer->m_reset) {
    racer->m_resetpos = m_pos;
    racer->m_resetforward = m_forward;
    racer->m_reset = true;
  }
  // Not tied to the m_reset test above, so the camera freezes even when an earlier area's point is
  // kept.
  if (IsPlayerCar(game_, other) && !m_entitySys->IsEditor())
    game_.bridge.GetCamera().FreezeCamera(true);
  return 1;
}

int Resetarea::Event_Leave(platform::EntityHandle other, double, double) {
  if (!AreaEnabled()) return 0;
  // Leaving releases only the camera; m_reset and the stored point stay with the racer.
  if (IsPlayerCar(game_, other) && !m_entitySys->IsEditor())
    game_.bridge.GetCamera().FreezeCamera(false);
  return 1;
}

}  // namespace race
