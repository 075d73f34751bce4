// Save and load of a fully populated save table, and the atomic file write.

#include <benchmark/benchmark.h>

#include "bench_host.hpp"
#include "host/save_file.hpp"

namespace {

struct World : bench::BenchHost {
  World() : BenchHost("kart-bench-save") {}
};

void BM_SaveToBytes(benchmark::State& state) {
  World w;
  for (auto _ : state) {
    // A new table each time, so that every iteration fills an empty one.
    platform::SaveTable table;
    w.hosted.game().Save(table);
    std::string bytes = host::SaveFile::Encode(table);
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_SaveToBytes);

void BM_LoadFromBytes(benchmark::State& state) {
  World w;
  platform::SaveTable table;
  w.hosted.game().Save(table);
  // Encoded once before timing; the loop measures decoding and loading into the same game, over
  // and over.
  const std::string bytes = host::SaveFile::Encode(table);
  for (auto _ : state) {
    platform::SaveTable decoded = host::SaveFile::Decode(bytes);
    w.hosted.game().Load(decoded);
    benchmark::DoNotOptimize(decoded);
  }
}
BENCHMARK(BM_LoadFromBytes);

void BM_AtomicFileWrite(benchmark::State& state) {
  World w;
  // Goes through the bridge, so gathering the save is timed along with the write.
  for (auto _ : state)
    w.hosted.host().bridge().Save();
  // Runs after the loop, outside the measured time, and removes the folder the saves went to.
  std::filesystem::remove_all(w.dir);
}
BENCHMARK(BM_AtomicFileWrite);

}  // namespace

BENCHMARK_MAIN();
