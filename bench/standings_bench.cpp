// The standings page's frame in an 8-car race: the race manager's standings rebuilt and
// eight bars filled, while every car's race time moves on. Heap allocations per frame are
// counted through a replaced global operator new.

#include <benchmark/benchmark.h>

#include "allocation_counter.hpp"
#include "bench_host.hpp"
#include "game.hpp"
#include "race/car.hpp"
#include "race/pages/race_pages.hpp"
#include "race_begin.hpp"

namespace {

struct StandingsRace : bench::BenchHost {
  StandingsRace() : BenchHost("kart-bench-standings") {
    Game& g = hosted.game();
    host::HeadlessHost& host = hosted.host();
    begun = bench::StartRaceFromHub(g, host, 6, 5);  // seven AI cars
    for (int i = 0; i < 60 * 2; ++i)
      host.Frame(1.0 / 60);
    // The player's race ends as the HUD ends it; the standings open over the race.
    g.pages.race.battle.EndRace("rank");
    for (int i = 0; i < 60 * 3; ++i)
      host.Frame(1.0 / 60);
    host.ui().SetRecording(false);
  }
  bool begun = false;
};

void BM_StandingsFrame(benchmark::State& state) {
  StandingsRace race;
  Game& g = race.hosted.game();
  race::Rank& rank = g.pages.race.rank;
  std::vector<race::Car*> cars;
  for (platform::EntityHandle car : g.race_manager.m_constcarlist)
    cars.push_back(g.race_manager.CarOf(car));
  if (!race.begun || !rank.m_isopen || g.race_manager.m_ranks.size() != 8) {
    state.SkipWithError("no eight-car race ended into the standings");
    return;
  }
  bench::CountFrames(state, "allocs_per_frame", [&] {
    // Running cars' times move on, so that their time texts change every frame.
    for (race::Car* car : cars)
      if (!car->m_bRaceEnd) car->m_racetime += 1.0 / 60;
    rank.Update(1.0 / 60);
  });
  state.counters["bars"] = static_cast<double>(g.race_manager.m_ranks.size());
  state.counters["open"] = rank.m_isopen ? 1 : 0;
}
BENCHMARK(BM_StandingsFrame);

}  // namespace

BENCHMARK_MAIN();
