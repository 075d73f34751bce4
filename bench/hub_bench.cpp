// One frame of the hub in the top bar, past its pop-up window, for a player through every
// tutorial: its time, and the heap allocations it makes (none are expected).

#include <benchmark/benchmark.h>

#include "allocation_counter.hpp"
#include "bench_host.hpp"
#include "game.hpp"
#include "ui/pages/shell_pages.hpp"

namespace {

constexpr double kFrame = 1.0 / 30;

struct Hub : bench::BenchHost {
  Hub() : BenchHost("kart-bench-hub") {
    Game& game = hosted.game();
    game.playerdata.m_tutorial_level.assign(6, 1);
    game.pages.shell.topbar.Open();
    // Through the pop-up window (2 to 3 s after the hub opened).
    for (int i = 0; i < 5 * 30; ++i)
      hosted.host().Frame(kFrame);
    hosted.host().ui().SetRecording(false);
  }
};

// The whole frame: the UI system, the top bar and the hub.
void BM_HubFrame(benchmark::State& state) {
  Hub hub;
  bench::CountFrames(state, "allocations_per_frame", [&hub] { hub.hosted.host().Frame(kFrame); });
  bench::RequireOpen(state, hub.hosted.game().ui, {"main_page", "topbar"});
}
BENCHMARK(BM_HubFrame);

// The hub's own frame step.
void BM_HubUpdate(benchmark::State& state) {
  Hub hub;
  ui::MainPage& page = hub.hosted.game().pages.shell.main_page;
  bench::CountFrames(state, "allocations_per_frame", [&page] { page.Update(kFrame); });
  bench::RequireOpen(state, hub.hosted.game().ui, {"main_page"});
}
BENCHMARK(BM_HubUpdate);

}  // namespace

BENCHMARK_MAIN();
