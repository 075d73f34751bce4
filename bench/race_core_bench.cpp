// The race core on the headless host with the game's own behaviours: one frame of
// an eight-car race (track simulation, triggers, the level entity and every car),
// with heap allocations per frame counted through a replaced global operator new,
// and a whole three-lap race against real time.

#include <benchmark/benchmark.h>

#include "allocation_counter.hpp"
#include "race/car.hpp"
#include "race/race_start.hpp"
#include "runner/hosted_game.hpp"

namespace {

constexpr double kDt = 1.0 / 60;

const data::GameData& Tables() {
  static const data::GameData tables =
      data::GameData::Load(std::filesystem::path(KART_SOURCE_DIR) / "data");
  return tables;
}

// A game racing level_5_1: eight cars, three laps.
struct Race {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "kart-bench-race-core";
  host::HeadlessClock clock{1798273800.0, 3600};
  runner::HostedGame hosted{host::HostOptions{dir}, clock, Tables()};

  Race() {
    Game& g = hosted.game();
    g.race_manager.SetMainLevel(5);
    g.race_manager.SetSecondaryLevel(1);
    race::StartRaceScene(g);
    for (int i = 0; i < 60 * 20 && !g.race_manager.m_begin; ++i)
      hosted.host().Frame(kDt);
  }
  ~Race() { std::filesystem::remove_all(dir); }
  bool Over() {
    Game& g = hosted.game();
    for (auto car : g.race_manager.m_constcarlist)
      if (!g.race_manager.CarOf(car)->m_bRaceEnd) return false;
    return true;
  }
};

void BM_RaceFrame(benchmark::State& state) {
  Race race;
  // Warm up: every list and record has its size once the race runs.
  for (int i = 0; i < 600; ++i)
    race.hosted.host().Frame(kDt);
  long long frames = 0;
  const long long before = bench::g_allocations.load();
  for (auto _ : state) {
    race.hosted.host().Frame(kDt);
    ++frames;
    if (race.Over()) {
      state.PauseTiming();
      race.hosted.game().race_manager.m_aiatkstop = false;
      state.ResumeTiming();
    }
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::g_allocations.load() - before) / static_cast<double>(frames);
  state.counters["cars"] = static_cast<double>(race.hosted.game().carlist.size());
}
BENCHMARK(BM_RaceFrame)->Iterations(3000);

void BM_WholeRace(benchmark::State& state) {
  double raced = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto race = std::make_unique<Race>();
    state.ResumeTiming();
    int frames = 0;
    while (!race->Over() && frames < 60 * 900) {
      race->hosted.host().Frame(kDt);
      ++frames;
    }
    raced += frames * kDt;
    state.PauseTiming();
    race.reset();
    state.ResumeTiming();
  }
  state.counters["raced_seconds"] = benchmark::Counter(raced, benchmark::Counter::kAvgIterations);
  state.counters["times_real_time"] = benchmark::Counter(raced, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeRace)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
