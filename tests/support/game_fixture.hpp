#pragma once
// A game on the headless host with a fixed clock and a fresh save folder.

#include <memory>

#include "runner/hosted_game.hpp"
#include "support/temp_dir.hpp"

namespace testing_support {

inline const data::GameData& Tables() {
  static const data::GameData tables =
      data::GameData::Load(std::filesystem::path(KART_SOURCE_DIR) / "data");
  return tables;
}

class GameFixture {
 public:
  // 2026-12-26 09:30:00 at UTC+1.
  GameFixture() : clock_(1798273800.0, 3600) { Restart(); }

  // A new process on the same save folder and clock.
  void Restart() {
    hosted_.reset();
    hosted_ =
        std::make_unique<runner::HostedGame>(host::HostOptions{dir_.path()}, clock_, Tables());
  }

  Game& game() { return hosted_->game(); }
  host::HeadlessHost& host() { return hosted_->host(); }
  host::HeadlessBridge& bridge() { return hosted_->host().bridge(); }
  host::HeadlessClock& clock() { return clock_; }
  const std::filesystem::path& dir() const { return dir_.path(); }

 private:
  TempDir dir_;
  host::HeadlessClock clock_;
  std::unique_ptr<runner::HostedGame> hosted_;
};

}  // namespace testing_support
