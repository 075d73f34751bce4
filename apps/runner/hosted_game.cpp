/*
 * Ties a game to its headless host for as long as both live.
 */
#include "runner/hosted_game.hpp"

namespace runner {

HostedGame::HostedGame(host::HostOptions options, host::HeadlessClock& clock,
                       const data::GameData& tables)
    : host_(options, clock), game_(std::make_unique<Game>(host_.ports(), tables)) {
  game_->rng.Seed(options.seed);
  host_.Connect(game_.get());
}

HostedGame::~HostedGame() {
  // game_ is destroyed before host_, so the host lets go of it first.
  host_.Connect(nullptr);
}

}  // namespace runner
