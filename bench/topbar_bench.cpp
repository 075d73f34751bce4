// One frame of the top bar with the energy countdown running: its time, and the heap
// allocations it makes. The logic writes the countdown from a fixed buffer once a
// second; the only allocations are the headless UI's record of that text change.

#include <benchmark/benchmark.h>

#include "allocation_counter.hpp"
#include "bench_host.hpp"
#include "runner/hosted_game.hpp"
#include "ui/pages/shell_pages.hpp"

namespace {

constexpr double kFrame = 1.0 / 30;

struct World {
  World()
      : dir(std::filesystem::temp_directory_path() / "kart-bench-topbar"),
        clock(1798273800.0, 3600),
        tables(data::GameData::Load(std::filesystem::path(KART_SOURCE_DIR) / "data")),
        hosted(host::HostOptions{dir}, clock, tables) {
    hosted.host().ui().AddLayout("main_page", {{"children", {{{"name", "hub_root"}}}}});
    Game& game = hosted.game();
    game.TiredData.m_tired = 1;
    game.pages.shell.topbar.Open();
  }
  // A point far enough away that it never arrives while the benchmark runs.
  void Rewind() { hosted.game().TiredData.m_time = clock.Now() + 1e8; }
  std::filesystem::path dir;
  host::HeadlessClock clock;
  data::GameData tables;
  runner::HostedGame hosted;
};

// Frames of dt seconds with the countdown running, and the allocations they make.
void RunFrames(benchmark::State& state, double dt) {
  World w;
  w.Rewind();
  w.hosted.host().Frame(dt);  // settles every buffer
  const long long before = bench::g_allocations.load();
  long long frames = 0;
  for (auto _ : state) {
    w.hosted.host().Frame(dt);
    ++frames;
  }
  state.counters["allocations_per_frame"] =
      static_cast<double>(bench::g_allocations.load() - before) / static_cast<double>(frames);
  bench::RequireOpen(state, w.hosted.game().ui, {"topbar"});
}

void BM_TopbarFrame(benchmark::State& state) {
  RunFrames(state, kFrame);
}
BENCHMARK(BM_TopbarFrame);

// The frames between two countdown texts: the logic's own work, with nothing to write.
void BM_TopbarFrameWithinASecond(benchmark::State& state) {
  RunFrames(state, 0);
}
BENCHMARK(BM_TopbarFrameWithinASecond);

}  // namespace

BENCHMARK_MAIN();
