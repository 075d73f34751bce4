#pragma once
// race_manager: the race in progress.

class Game;

namespace race {

class RaceManager {
 public:
  explicit RaceManager(Game& game) : game_(game) {}

  int m_playercarid = 1;
  int m_playerroleid = 1;

 private:
  [[maybe_unused]] Game& game_;
};

}  // namespace race
