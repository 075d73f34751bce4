// Car commands: the scenario moves, stops and drifts a car by hand, and sends the player's
// car through an item box that draws a given item.
#include <algorithm>

#include "game.hpp"
#include "race/car.hpp"
#include "runner/commands.hpp"

namespace runner {

namespace {

constexpr const char* kCarUsage =
    "usage: car NAME drift on|off | car NAME at PROGRESS | car NAME stop|go | car NAME finish | "
    "car NAME coins N";
constexpr int kMostCoins = 999999;
constexpr double kFrame = 1.0 / 60.0;
constexpr double kLead = 0.01;  // laps ahead of the leading running car
constexpr double kMostProgress = 100;

// The car drives its remaining laps at once: through the checkpoints in order, lap by lap.
void FinishLaps(Session& s, race::Car& car) {
  const int laps = s.game().race_manager.m_maxround;
  if (car.m_bRaceEnd) Malformed("the car's race has ended already");
  if (laps < 1)
    Malformed("the race has no laps to finish (an elimination race ends by knock-outs)");
  // Ahead of every car still racing, so that it finishes behind those that have finished
  // and before the rest; a frame lets the car component count the places again.
  Game& g = s.game();
  double ahead = -1;
  for (platform::EntityHandle other : g.race_manager.m_constcarlist) {
    const race::Car* c = g.race_manager.CarOf(other);
    const platform::CarComponent* component = g.entity_system.Car(other);
    if (c != nullptr && c != &car && !c->m_bRaceEnd && component != nullptr)
      ahead = std::max(ahead, component->RaceProgress());
  }
  const platform::CarComponent* own = g.entity_system.Car(car.m_object);
  if (own != nullptr && ahead >= own->RaceProgress()) {
    s.host().world().PlaceAtProgress(car.m_object, std::min(ahead + kLead, kMostProgress));
    s.Frame(kFrame);
  }
  for (int lap = car.m_round; lap <= laps && !car.m_bRaceEnd; ++lap) {
    for (const int checkpoint : {2, 3, 1})
      car.Checkpoint(checkpoint);
    // A frame between laps: a lap of no time is no lap time, and ends no race.
    if (!car.m_bRaceEnd) s.Frame(kFrame);
  }
}

host::CarModel& ModelOf(Session& s, const race::Car& car) {
  host::CarModel* model = s.host().world().CarModelOf(car.m_object);
  if (model == nullptr) Malformed("the car has no car component");
  return *model;
}

void CarCommand(Session& s, const Args& a) {
  if (a.size() < 3) Malformed(kCarUsage);
  race::Car& car = NamedCar(s, a[1]);
  host::CarModel& model = ModelOf(s, car);
  const std::string& what = a[2];
  if (what == "drift" && a.size() == 4 && (a[3] == "on" || a[3] == "off"))
    return model.ForceDrift(a[3] == "on");
  if (what == "at" && a.size() == 4) {
    const double progress = ParseNumber(a[3], "PROGRESS");
    if (progress < -1 || progress > 100) Malformed("PROGRESS must be -1 to 100 laps");
    return s.host().world().PlaceAtProgress(car.m_object, progress);
  }
  if (what == "stop" && a.size() == 3) return model.Stop();
  if (what == "go" && a.size() == 3) return model.StartRace();
  if (what == "finish" && a.size() == 3) return FinishLaps(s, car);
  if (what == "coins" && a.size() == 4) {
    const double coins = ParseNumber(a[3], "N");
    if (coins < 0 || coins > kMostCoins || coins != static_cast<int>(coins))
      Malformed("N must be a whole number of coins from 0 to " + std::to_string(kMostCoins));
    return car.Achieve(static_cast<int>(coins) - car.m_gold);
  }
  Malformed(kCarUsage);
}

}  // namespace

void RegisterCarCommands(CommandTable& t) {
  t["car"] = {
      "car NAME drift on|off | car NAME at PROGRESS | car NAME stop|go | car NAME finish | "
      "car NAME coins N",
      "the car drifts or never drifts, is placed at a race progress as a reset does, "
      "stops or drives on, completes its remaining laps now (so a scenario sets the "
      "finishing order), or holds N collected coins",
      CarCommand};
  t["itembox"] = {"itembox ITEM",
                  "the player's car drives through an item box whose draw gives ITEM (1-5)",
                  [](Session& s, const Args& a) {
                    // The player's car drives through an item box whose draw gives ITEM.
                    if (a.size() != 2) Malformed("usage: itembox ITEM");
                    const int item = ItemId(a[1]);
                    if (item < 1 || item > 5)
                      Malformed("an item box draws items 1 to 5, not " + a[1]);
                    NamedCar(s, "").RandonItem(item);
                  }};
}

}  // namespace runner
