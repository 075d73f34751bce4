#pragma once
// The whole headless stand-in for the engine and the shell, wired to one Game.

#include <filesystem>
#include <memory>

#include "data/game_data.hpp"
#include "game.hpp"
#include "host/headless_bridge.hpp"
#include "host/headless_clock.hpp"
#include "host/ui_headless.hpp"

namespace host {

struct HostOptions {
  std::filesystem::path save_dir;
  std::filesystem::path data_dir = std::filesystem::path(KART_SOURCE_DIR) / "data";
  unsigned long long seed = 1;
  std::filesystem::path layouts_dir = std::filesystem::path(KART_SOURCE_DIR) / "assets" / "layouts";
};

class HeadlessHost {
 public:
  // The clock is given so that it outlives a reload.
  HeadlessHost(HostOptions options, HeadlessClock& clock, const data::GameData& tables);
  ~HeadlessHost();

  Game& game() { return *game_; }
  HeadlessBridge& bridge() { return bridge_; }
  HeadlessClock& clock() { return clock_; }
  HeadlessUi& ui() { return ui_; }

  // One frame: the clock, the UI system (animations, then the open pages), the logic,
  // then the shell answers that are due.
  void Frame(double dt);

 private:
  HostOptions options_;
  HeadlessClock& clock_;
  HeadlessBridge bridge_;
  HeadlessUi ui_;
  std::unique_ptr<Game> game_;
};

}  // namespace host
