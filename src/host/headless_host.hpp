#pragma once
// The whole headless stand-in for the engine and the shell, wired to one Game.

#include <filesystem>
#include <memory>
#include <string_view>

#include "data/game_data.hpp"
#include "game.hpp"
#include "host/entity_world.hpp"
#include "host/headless_bridge.hpp"
#include "host/headless_clock.hpp"
#include "host/ui_headless.hpp"

namespace host {

struct HostOptions {
  std::filesystem::path save_dir;
  std::filesystem::path data_dir = std::filesystem::path(KART_SOURCE_DIR) / "data";
  unsigned long long seed = 1;
  std::filesystem::path layouts_dir = std::filesystem::path(KART_SOURCE_DIR) / "assets" / "layouts";
  std::filesystem::path scenes_dir = std::filesystem::path(KART_SOURCE_DIR) / "assets" / "scenes";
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
  EntityWorld& world() { return world_; }

  // One frame: the clock, the UI system (animations, then the open pages), the logic,
  // the race scene the logic asked for or ended, the scene's entities and cars, then
  // the shell answers that are due.
  void Frame(double dt);

  // Loads the scene file of a scene path; a bad file is recorded as a problem.
  bool LoadScene(std::string_view scene_path);

 private:
  HostOptions options_;
  HeadlessClock& clock_;
  HeadlessBridge bridge_;
  HeadlessUi ui_;
  EntityWorld world_;
  std::unique_ptr<Game> game_;
};

}  // namespace host
