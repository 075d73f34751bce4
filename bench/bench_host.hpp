#pragma once
// A game on the headless host for a benchmark, with a fixed clock and a save
// folder of its own.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "runner/hosted_game.hpp"

namespace bench {

struct BenchHost {
  explicit BenchHost(const char* folder)
      : dir(std::filesystem::temp_directory_path() / folder),
        clock(1798273800.0, 3600),
        tables(data::GameData::Load(std::filesystem::path(KART_SOURCE_DIR) / "data")),
        hosted(host::HostOptions{dir}, clock, tables) {}
  std::filesystem::path dir;
  host::HeadlessClock clock;
  data::GameData tables;
  runner::HostedGame hosted;
};

// Fails the benchmark when a page it times is not open: its frames did none of its work.
inline bool RequireOpen(benchmark::State& state, const platform::UiSystem& ui,
                        std::initializer_list<const char*> pages) {
  for (const char* page : pages)
    if (!ui.IsOpen(page)) {
      static std::string message;
      message = std::string("the page ") + page + " is not open";
      state.SkipWithError(message.c_str());
      return false;
    }
  return true;
}

}  // namespace bench
