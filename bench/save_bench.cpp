// Save and load of a fully populated save table, and the atomic file write.

#include <benchmark/benchmark.h>

#include "host/save_file.hpp"
#include "runner/hosted_game.hpp"

namespace {

struct World {
  World()
      : dir(std::filesystem::temp_directory_path() / "kart-bench-save"),
        clock(1798273800.0, 3600),
        tables(data::GameData::Load(std::filesystem::path(KART_SOURCE_DIR) / "data")),
        hosted(host::HostOptions{dir}, clock, tables) {}
  std::filesystem::path dir;
  host::HeadlessClock clock;
  data::GameData tables;
  runner::HostedGame hosted;
};

void BM_SaveToBytes(benchmark::State& state) {
  World w;
  for (auto _ : state) {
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
  for (auto _ : state)
    w.hosted.host().bridge().Save();
  std::filesystem::remove_all(w.dir);
}
BENCHMARK(BM_AtomicFileWrite);

}  // namespace

BENCHMARK_MAIN();
