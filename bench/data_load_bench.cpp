// Loading and checking every static table, the larger part of start-up.

#include <benchmark/benchmark.h>

#include "data/game_data.hpp"

namespace {

void BM_LoadGameData(benchmark::State& state) {
  const auto dir = std::filesystem::path(KART_SOURCE_DIR) / "data";
  for (auto _ : state) {
    data::GameData tables = data::GameData::Load(dir);
    benchmark::DoNotOptimize(tables);
  }
}
BENCHMARK(BM_LoadGameData)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
