// Start-up cost of the static tables, and level lookups by key.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "data/game_data.hpp"

namespace {

const std::filesystem::path kDataDir = std::filesystem::path(KART_SOURCE_DIR) / "data";

void BM_LoadGameData(benchmark::State& state) {
  for (auto _ : state) {
    data::GameData tables = data::GameData::Load(kDataDir);
    // Hands the loaded tables to the library as used, so that the optimizer cannot drop the load
    // being timed.
    benchmark::DoNotOptimize(tables);
  }
}
BENCHMARK(BM_LoadGameData)->Unit(benchmark::kMillisecond);

void BM_LevelLookup(benchmark::State& state) {
  // Loaded once ahead of the loop, so that only the lookup is timed.
  const data::GameData tables = data::GameData::Load(kDataDir);
  int secondary = 0;
  for (auto _ : state) {
    // Steps through 1 to 18 and wraps: 0 gives 1, 17 gives 18, 18 gives 1 again.
    secondary = secondary % 18 + 1;
    benchmark::DoNotOptimize(tables.exl_level_data.Find(6, secondary));
  }
}
BENCHMARK(BM_LevelLookup);

void BM_ProfileDraw(benchmark::State& state) {
  const data::GameData tables = data::GameData::Load(kDataDir);
  int p = 0;
  for (auto _ : state) {
    // Walks 1 to 10 in turn, never 0, so successive draws ask for different entries.
    p = p % 10 + 1;
    benchmark::DoNotOptimize(tables.exl_ai_info.Draw(9, p));
  }
}
BENCHMARK(BM_ProfileDraw);

}  // namespace

BENCHMARK_MAIN();
