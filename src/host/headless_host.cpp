#include "host/headless_host.hpp"

namespace host {

HeadlessHost::HeadlessHost(HostOptions options, HeadlessClock& clock,
                           const data::GameData& tables)
    : options_(std::move(options)),
      clock_(clock),
      bridge_(options_.save_dir, options_.seed),
      ui_(bridge_.record(), bridge_, options_.layouts_dir) {
  game_ = std::make_unique<Game>(platform::Ports{bridge_, clock_, ui_}, tables);
  ui_.Connect(&game_->behaviours);
  game_->rng.Seed(options_.seed);
  bridge_.Connect(game_.get());
}

HeadlessHost::~HeadlessHost() {
  bridge_.Connect(nullptr);
  ui_.Connect(nullptr);
}

void HeadlessHost::Frame(double dt) {
  clock_.Advance(dt);
  bridge_.game_time += dt;
  ui_.Frame(dt);
  game_->Update(dt);
  bridge_.DeliverAnswers();
}

}  // namespace host
