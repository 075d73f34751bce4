#include "host/headless_host.hpp"

#include "data/data_error.hpp"

namespace host {

HeadlessHost::HeadlessHost(HostOptions options, HeadlessClock& clock, const data::GameData& tables)
    : options_(std::move(options)),
      clock_(clock),
      bridge_(options_.save_dir, options_.seed),
      ui_(bridge_.record(), bridge_, options_.layouts_dir),
      world_(bridge_.record(), options_.seed) {
  game_ = std::make_unique<Game>(platform::Ports{bridge_, clock_, ui_, world_}, tables);
  ui_.Connect(&game_->behaviours);
  game_->rng.Seed(options_.seed);
  bridge_.Connect(game_.get());
  world_.Connect(&game_->entity_behaviours);
}

HeadlessHost::~HeadlessHost() {
  world_.Unload();
  world_.Connect(nullptr);
  bridge_.Connect(nullptr);
  ui_.Connect(nullptr);
}

void HeadlessHost::Frame(double dt) {
  clock_.Advance(dt);
  bridge_.game_time += dt;
  ui_.Frame(dt);
  game_->Update(dt);
  if (bridge_.TakeEndLevel()) world_.Unload();
  if (auto scene = bridge_.TakeSceneRequest()) LoadScene(*scene);
  if (auto paused = bridge_.TakeRacePause()) world_.PauseRace(*paused);
  world_.Step(dt);
  bridge_.DeliverAnswers();
}

bool HeadlessHost::LoadScene(std::string_view scene_path) {
  const std::filesystem::path file = SceneFileFor(options_.scenes_dir, scene_path);
  try {
    TrackScene scene = LoadTrackScene(file);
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
