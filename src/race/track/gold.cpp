/*
 * Pays for a coin in two steps: Enter hands a racer's touch to Collide, and the payment itself
 * waits for CollisionCallBack. The private flag taken_ joins the two, so a collected coin neither
 * collides nor pays again.
 */
#include "race/track/gold.hpp"

#include <cmath>

#include "game.hpp"
#include "race/racer.hpp"
#include "race/track/track_declarations.hpp"

namespace race {

namespace {
constexpr int kGoldTrophy = 11;
}  // namespace

const platform::EntityDeclaration& Gold::Declaration() const {
  static const platform::EntityDeclaration d =
      TouchDeclaration(platform::kInit | platform::kEnter | platform::kCollisionCallBack);
  return d;
}

void Gold::Init(platform::EntityHandle self) {
  EntityBehaviour::Init(self);
  m_entitySys->SetVisible(self, false);
}

void Gold::Enter(platform::EntityHandle other) {
  if (!taken_ && RacerOf(game_, other) != nullptr) m_entitySys->Collide(m_object, other);
}

void Gold::CollisionCallBack(platform::EntityHandle other) {
  Racer* racer = RacerOf(game_, other);
  // Two cars reaching the coin in one frame must not both be paid.
  if (taken_ || racer == nullptr) return;
  // Set before the removal and the payment, so a further callback during either one already finds
  // the coin taken.
  taken_ = true;
  m_entitySys->RemoveGameUnit(m_object, "GeomEntity");
  const double per_coin = game_.tables.exl_power_info.Effect(racer->m_extra_equip).gold_per_coin;
  // Rounded to the nearest whole coin: 1.5 per coin pays 2, where the cast alone would cut it to
  // 1.
  racer->Achieve(static_cast<int>(std::lround(per_coin)));
  racer->Trophy(kGoldTrophy, 1);
}

int Gold::Event_Enter(platform::EntityHandle, double, double) {
  if (!AreaEnabled()) return 0;
  game_.log.Print("enter gold");
  return 1;
}

int Gold::Event_Leave(platform::EntityHandle, double, double) {
  if (!AreaEnabled()) return 0;
  game_.log.Print("leave gold");
  return 1;
}

}  // namespace race
