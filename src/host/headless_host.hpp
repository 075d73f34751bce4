#pragma once
// The whole headless stand-in for the engine and the shell. It runs one game module,
// seen only through the entry points it exports.

#include <filesystem>
#include <string_view>

#include "host/entity_world.hpp"
#include "host/headless_bridge.hpp"
#include "host/headless_clock.hpp"
#include "host/ui_headless.hpp"
#include "platform/exports.hpp"
#include "platform/ports.hpp"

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
  HeadlessHost(HostOptions options, HeadlessClock& clock);
  HeadlessHost(const HeadlessHost&) = delete;
  HeadlessHost& operator=(const HeadlessHost&) = delete;
  ~HeadlessHost();

  // What a game module made for this host is given.
  platform::Ports ports() { return {bridge_, clock_, ui_, world_}; }
  // The game module the host runs from now on, or none. Before the module goes, the
  // race scene is unloaded so that no entity of it outlives its behaviours.
  void Connect(platform::GameExports* game);

  HeadlessBridge& bridge() { return bridge_; }
  HeadlessClock& clock() { return clock_; }
  HeadlessUi& ui() { return ui_; }
  EntityWorld& world() { return world_; }
  // The level editor runs: the UI system and the scene both say so.
  void SetEditor(bool on) {
    ui_.SetEditor(on);
    world_.SetEditor(on);
  }

  // One frame: the clock, the UI system's animations, the game's frame (the open pages,
  // then the race scene the logic asked for or ended, with its entities and cars), then
  // the shell answers that are due.
  void Frame(double dt);

  // Loads the scene file of a scene path; a bad file is recorded as a problem.
  bool LoadScene(std::string_view scene_path);

 private:
  // The shell's scene requests, applied as the scene's frame begins.
  void ApplySceneRequests();

  HostOptions options_;
  HeadlessClock& clock_;
  HeadlessBridge bridge_;
  HeadlessUi ui_;
  EntityWorld world_;
  platform::GameExports* game_ = nullptr;
};

}  // namespace host
