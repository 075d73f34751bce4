// A whole career in one process, as the runner plays it: every level but the first
// tutorial race, each `race LEVEL`, `race all`, `show standings` (87 races, about 19,000
// seconds of racing). It reports game seconds raced per wall second and the peak of the
// live heap bytes, after the first ten races and over the whole career, which a session
// in bounded memory keeps alike. It fails when a race did not run or raced no time.

#include <benchmark/benchmark.h>

#include <sstream>

#include "allocation_counter.hpp"
#include "data/level_data.hpp"
#include "game.hpp"
#include "runner/session.hpp"

namespace {

constexpr std::size_t kRacesBeforeFlat = 10;

// Every level's race lines, in the level table's order, without the first tutorial race.
std::vector<std::string> CareerRaces(const Game& game) {
  std::vector<std::string> races;
  for (const auto& [key, row] : game.tables.exl_level_data.Rows()) {
    if (key.main == 0 && key.secondary == 0) continue;
    races.push_back("race " + data::LevelKeyText(key) + "\nrace all\nshow standings\n");
  }
  return races;
}

void BM_Career(benchmark::State& state) {
  double raced = 0, peak_after_ten = 0, peak = 0;
  std::size_t races = 0;
  for (auto _ : state) {
    state.PauseTiming();
    runner::SessionOptions options;
    options.quiet = true;
    std::ostringstream out, err;
    runner::Session session(options, out, err);
    const std::vector<std::string> career = CareerRaces(session.game());
    bench::ResetPeak();
    state.ResumeTiming();
    for (std::size_t i = 0; i < career.size(); ++i) {
      const double start = session.host().bridge().game_time;
      std::istringstream in(career[i]);
      const int status = session.Play(in, "career");
      const double seconds = session.host().bridge().game_time - start;
      if (status != 0 || seconds <= 0 || session.game().race_manager.m_constcarlist.empty()) {
        static std::string message;
        message = "a race of the career did not run: " + career[i] + err.str();
        state.SkipWithError(message.c_str());
        return;
      }
      raced += seconds;
      if (i + 1 == kRacesBeforeFlat)
        peak_after_ten = static_cast<double>(bench::g_peak_live_bytes.load());
    }
    peak = static_cast<double>(bench::g_peak_live_bytes.load());
    races = career.size();
  }
  state.counters["races"] = static_cast<double>(races);
  state.counters["raced_seconds"] = benchmark::Counter(raced, benchmark::Counter::kAvgIterations);
  state.counters["times_real_time"] = benchmark::Counter(raced, benchmark::Counter::kIsRate);
  state.counters["peak_heap_10_races"] = benchmark::Counter(
      peak_after_ten, benchmark::Counter::kDefaults, benchmark::Counter::OneK::kIs1024);
  state.counters["peak_heap"] =
      benchmark::Counter(peak, benchmark::Counter::kDefaults, benchmark::Counter::OneK::kIs1024);
}
BENCHMARK(BM_Career)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
