#pragma once
// A Game run by a headless host: the host's ports given to the game, the game's
// entry points given to the host, as an engine loads a game module.

#include <memory>

#include "data/game_data.hpp"
#include "game.hpp"
#include "host/headless_host.hpp"

namespace runner {

class HostedGame {
 public:
  // The clock is given so that it outlives a reload; the tables are copied into the game.
  HostedGame(host::HostOptions options, host::HeadlessClock& clock, const data::GameData& tables);
  HostedGame(const HostedGame&) = delete;
  HostedGame& operator=(const HostedGame&) = delete;
  ~HostedGame();

  host::HeadlessHost& host() { return host_; }
  Game& game() { return *game_; }

 private:
  host::HeadlessHost host_;
  std::unique_ptr<Game> game_;
};

}  // namespace runner
