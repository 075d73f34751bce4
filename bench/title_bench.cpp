// One frame of the start-up pages: a logo page counting down and the title page
// after its promotion check. Its time, and the heap allocations it makes (none
// once the pages are open).

#include <benchmark/benchmark.h>

#include "allocation_counter.hpp"
#include "host/headless_host.hpp"

namespace {

struct World {
  World()
      : dir(std::filesystem::temp_directory_path() / "kart-bench-title"),
        clock(1798273800.0, 3600),
        tables(data::GameData::Load(std::filesystem::path(KART_SOURCE_DIR) / "data")),
        host(host::HostOptions{dir}, clock, tables) {
    host.bridge().SetShellChannel("android_zevo");
    // A logo page that never hands over while measured.
    host.ui().AddLayout("bench_logo", {{"behaviour", "logo"},
                                       {"properties", {{"nextpage", "mainbox"}, {"time", 1e12}}}});
    host.ui().OpenWindow("mainbox");
    host.ui().OpenDialog("bench_logo");
    for (int i = 0; i < 10; ++i)
      host.Frame(1.0 / 30);  // past the promotion check
  }
  std::filesystem::path dir;
  host::HeadlessClock clock;
  data::GameData tables;
  host::HeadlessHost host;
};

void BM_StartUpPagesFrame(benchmark::State& state) {
  World w;
  const long long before = bench::g_allocations.load();
  long long frames = 0;
  for (auto _ : state) {
    w.host.Frame(1.0 / 30);
    ++frames;
  }
  state.counters["allocations_per_frame"] =
      static_cast<double>(bench::g_allocations.load() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_StartUpPagesFrame);

}  // namespace

BENCHMARK_MAIN();
