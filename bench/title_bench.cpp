// One frame of the start-up pages: a logo page counting down and the title page
// after its promotion check. Its time, and the heap allocations it makes (none
// once the pages are open).

#include "allocation_counter.hpp"
#include "bench_host.hpp"

namespace {

struct World : bench::BenchHost {
  World() : BenchHost("kart-bench-title") {
    hosted.host().bridge().SetShellChannel("android_zevo");
    // A logo page that never hands over while measured.
    hosted.host().ui().AddLayout(
        "bench_logo",
        {{"behaviour", "logo"}, {"properties", {{"nextpage", "mainbox"}, {"time", 1e12}}}});
    hosted.host().ui().OpenWindow("mainbox");
    hosted.host().ui().OpenDialog("bench_logo");
    for (int i = 0; i < 10; ++i)
      hosted.host().Frame(1.0 / 30);  // past the promotion check
  }
};

void BM_StartUpPagesFrame(benchmark::State& state) {
  World w;
  bench::CountFrames(state, "allocations_per_frame", [&w] { w.hosted.host().Frame(1.0 / 30); });
  bench::RequireOpen(state, w.hosted.game().ui, {"mainbox", "bench_logo"});
}
BENCHMARK(BM_StartUpPagesFrame);

}  // namespace

BENCHMARK_MAIN();
