#include "host/headless_host.hpp"

namespace host {

HeadlessHost::HeadlessHost(HostOptions options, HeadlessClock& clock,
                           const data::GameData& tables)
    : options_(std::move(options)), clock_(clock), bridge_(options_.save_dir, options_.seed) {
  game_ = std::make_unique<Game>(platform::Ports{bridge_, clock_}, tables);
  game_->rng.Seed(options_.seed);
  bridge_.Connect(game_.get());
}

HeadlessHost::~HeadlessHost() { bridge_.Connect(nullptr); }

void HeadlessHost::Frame(double dt) {
  clock_.Advance(dt);
  bridge_.game_time += dt;
  game_->Update(dt);
}

}  // namespace host
