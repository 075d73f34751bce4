/*
 * Speeds up a car that enters the pad, using the ratio and duration set on the pad in the level.
 * The defaults passed when reading match the declared ones, so a pad without its own values
 * behaves as declared.
 */
#include "race/track/acc.hpp"

#include "race/racer.hpp"

namespace race {

namespace {
constexpr int kBoostMessage = 1006;
constexpr int kPadTrophy = 7;
}  // namespace

const platform::EntityDeclaration& Acc::Declaration() const {
  static const platform::EntityDeclaration d{
      "Trigger",
      std::vector<platform::PropertyDecl>{{"factor", 1.3}, {"maxangular", 150.0}, {"time", 5.0}},
      {},
      std::nullopt,
      std::nullopt,
      platform::kInit | platform::kEnter};
  return d;
}

void Acc::Init(platform::EntityHandle self) {
  TriggerArea::Init(self);
  m_entitySys->SetVisible(self, false);
}

void Acc::Enter(platform::EntityHandle other) {
  Racer* racer = RacerOf(game_, other);
  // Something that is no racer, or has no car component, passes without effect. A refused touch
  // also sends no message and adds nothing to the trophy count.
  platform::CarComponent* car = m_entitySys->Car(other);
  // A boost that already runs is not stacked with the pad's.
  if (racer == nullptr || car == nullptr || racer->m_recovertime != 0) return;
  const platform::PropertyTable& p = Properties();
  car->SetSpeedUpRatio(p.Number("factor", 1.3));
  car->SetSpeedChangeTime(p.Number("time", 5));
  m_entitySys->SendEntityMessage(kBoostMessage, "1.3", other, p.Number("maxangular", 150), 0);
  racer->Trophy(kPadTrophy, 1);
}

}  // namespace race
