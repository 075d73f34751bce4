#pragma once
// A game on the headless host for a benchmark, with a fixed clock and a save
// folder of its own.

#include <filesystem>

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

}  // namespace bench
