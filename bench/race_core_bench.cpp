// The game's own race on the headless host, started as a player starts it (the runner's
// `race level_5_1`: the loading page, the scene's loading, the count-down): one frame of the
// eight-car race with its HUD, heap allocations per frame counted through a replaced global
// operator new, and the whole three-lap race to every car's finish against real time.
// Either fails when its race has no cars or raced no time.

#include <benchmark/benchmark.h>

#include <sstream>

#include "allocation_counter.hpp"
#include "career/career_pages.hpp"
#include "game.hpp"
#include "race/car.hpp"
#include "race/pages/race_pages.hpp"
#include "runner/session.hpp"
#include "ui/control_constants.hpp"

namespace {

constexpr double kDt = 1.0 / 60;

// A session that has started level_5_1 from the hub: eight cars, three laps.
struct Race {
  Race() { status = Play("race level_5_1\n"); }
  int Play(const std::string& text) {
    std::istringstream in(text);
    return session.Play(in, "race_core_bench");
  }
  Game& game() { return session.game(); }
  bool Begun() { return game().race_manager.m_begin && !game().carlist.empty(); }
  bool Over() {
    race::RaceManager& rm = game().race_manager;
    for (auto car : rm.m_constcarlist)
      if (const race::Car* c = rm.CarOf(car); c == nullptr || !c->m_bRaceEnd) return false;
    return !rm.m_constcarlist.empty();
  }
  static runner::SessionOptions Options() {
    runner::SessionOptions options;
    options.quiet = true;
    return options;
  }
  std::ostringstream out, err;
  runner::Session session{Options(), out, err};
  int status = 0;
};

void BM_RaceFrame(benchmark::State& state) {
  Race race;
  // Through the loading, the first-play dialogue (tapped through with the back key, as the
  // runner's race does) and the count-down, then long enough for every list to have its size.
  const career::Story& story = race.game().pages.career.story;
  for (int i = 0; i < 60 * 30 && !race.Begun(); ++i) {
    if (story.m_isopen && story.touch) race.session.host().ui().KeyUp(ui::kBackKey);
    race.session.Frame(kDt);
  }
  for (int i = 0; i < 600; ++i)
    race.session.Frame(kDt);
  if (race.status != 0 || !race.Begun() || race.Over()) {
    state.SkipWithError("the race did not begin, or ended before the frames were timed");
    return;
  }
  const double start = race.session.host().bridge().game_time;
  bench::CountFrames(state, "allocs_per_frame", [&race] { race.session.Frame(kDt); });
  const double raced = race.session.host().bridge().game_time - start;
  if (race.game().carlist.size() != 8 || raced <= 0 || race.game().pages.race.battle.m_pause)
    state.SkipWithError("the timed frames raced no eight-car race");
  state.counters["cars"] = static_cast<double>(race.game().carlist.size());
}
BENCHMARK(BM_RaceFrame)->Iterations(3000);

void BM_WholeRace(benchmark::State& state) {
  double raced = 0;
  std::size_t cars = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto race = std::make_unique<Race>();
    const double start = race->session.host().bridge().game_time;
    state.ResumeTiming();
    const int status = race->Play("race all\n");
    state.PauseTiming();
    const double seconds = race->session.host().bridge().game_time - start;
    cars = race->game().race_manager.m_constcarlist.size();
    if (race->status != 0 || status != 0 || !race->Over() || cars == 0 || seconds <= 0) {
      state.SkipWithError("the race had no cars, raced no time or did not end");
      return;
    }
    raced += seconds;
    race.reset();
    state.ResumeTiming();
  }
  state.counters["cars"] = static_cast<double>(cars);
  state.counters["raced_seconds"] = benchmark::Counter(raced, benchmark::Counter::kAvgIterations);
  state.counters["times_real_time"] = benchmark::Counter(raced, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeRace)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
