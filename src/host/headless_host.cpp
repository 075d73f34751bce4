/*
 * Joins the bridge, UI system and world to one game module and drives them a frame at a time. A
 * scene request waits in the bridge until the world's before-step hook takes it, and LoadScene
 * then parses the file and hands the result to the world.
 */
#include "host/headless_host.hpp"

#include "core/plain_name.hpp"
#include "data/data_error.hpp"

namespace host {

HeadlessHost::HeadlessHost(HostOptions options, HeadlessClock& clock)
    : options_(std::move(options)),
      clock_(clock),
      bridge_(options_.save_dir, options_.seed),
      ui_(bridge_.record(), bridge_, options_.layouts_dir),
      world_(bridge_.record(), options_.seed) {
  // Both hooks capture this, which stays valid because the host can be neither copied nor moved.
  world_.SetBeforeStep([this] { ApplySceneRequests(); });
  bridge_.SetRacePauseHook([this](bool paused) { world_.PauseRace(paused); });
}

HeadlessHost::~HeadlessHost() {
  Connect(nullptr);
}

void HeadlessHost::Connect(platform::GameExports* game) {
  if (game_ != nullptr) {
    world_.Unload();
    world_.Connect(nullptr);
    bridge_.Connect(nullptr);
    ui_.Connect(nullptr);
  }
  game_ = game;
  if (game_ == nullptr) return;
  ui_.Connect(&game_->LayoutBehaviours());
  bridge_.Connect(game_);
  world_.Connect(&game_->EntityBehaviours());
}

void HeadlessHost::Frame(double dt) {
  clock_.Advance(dt);
  bridge_.game_time += dt;
  ui_.Frame(dt);
  if (game_ != nullptr) game_->RunFrame(dt);
  bridge_.DeliverAnswers();
}

void HeadlessHost::ApplySceneRequests() {
  // The end goes first: with both requests pending, the reverse order would unload the scene just
  // loaded.
  if (bridge_.TakeEndLevel()) world_.Unload();
  if (auto scene = bridge_.TakeSceneRequest()) LoadScene(*scene);
}

bool HeadlessHost::LoadScene(std::string_view scene_path) {
  // The scene's file is named by the path's last part, looked up in the scenes folder only.
  const std::string stem = std::filesystem::path(std::string(scene_path)).stem().string();
  if (!core::IsPlainName(stem)) {
    world_.Problem("scene " + std::string(scene_path) +
                   ": not a scene path (its file name must be letters, digits and _)");
    return false;
  }
  const std::filesystem::path file = SceneFileFor(options_.scenes_dir, scene_path);
  try {
    TrackScene scene = LoadTrackScene(file);
    // The file is found by its stem alone, so "scene/a/t2.lv" and "scene/b/t2.lv" both open
    // t2.json; comparing the full path refuses the wrong one.
    if (scene.scene != scene_path) {
      world_.Problem(file.string() + ": scene: is " + scene.scene + ", not " +
                     std::string(scene_path));
      return false;
    }
    world_.Load(std::move(scene));
    return true;
  } catch (const data::DataError& e) {
    world_.Problem(e.what());
    return false;
  }
}

}  // namespace host
