#pragma once
// What every fuzz target shares: the real tables, loaded once, a quiet game on the
// headless host, and the input as text.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "data/game_data.hpp"
#include "runner/hosted_game.hpp"
#include "support/temp_dir.hpp"

namespace fuzz {

inline const std::filesystem::path& SourceDir() {
  static const std::filesystem::path dir(KART_SOURCE_DIR);
  return dir;
}

inline const data::GameData& Tables() {
  static const data::GameData tables = data::GameData::Load(SourceDir() / "data");
  return tables;
}

inline std::string_view Text(const std::uint8_t* bytes, std::size_t size) {
  return {reinterpret_cast<const char*>(bytes), size};
}

// A broken promise of the code under test: libFuzzer keeps the input that led here.
[[noreturn]] inline void Finding(const std::string& what) {
  std::fprintf(stderr, "finding: %s\n", what.c_str());
  std::abort();
}

// A game on the headless host at a fixed time, 2026-12-26 09:30:00 at UTC+1, on an
// empty save folder. One folder serves every host of the target: making and removing
// a folder per input would cost more than the input.
class Host {
 public:
  Host() : clock_(1798273800.0, 3600) {
    static const testing_support::TempDir dir;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
      std::filesystem::remove_all(entry.path());
    hosted_ = std::make_unique<runner::HostedGame>(host::HostOptions{dir.path()}, clock_, Tables());
  }
  host::HeadlessHost& host() { return hosted_->host(); }
  Game& game() { return hosted_->game(); }

 private:
  host::HeadlessClock clock_;
  std::unique_ptr<runner::HostedGame> hosted_;
};

}  // namespace fuzz
