#include "game.hpp"

#include "state/save_reader.hpp"

Game::Game(platform::Ports ports, data::GameData data)
    : bridge(ports.bridge),
      clock(ports.clock),
      entity_system(ports.entities),
      tables(std::move(data)),
      race_manager(*this),
      playerdata(*this) {}

std::optional<std::string> Game::CheckSave(const platform::SaveTable& table) const {
  // Every value is a number but the race keys of the online claims, which are texts.
  for (const auto& [key, value] : table.Values()) {
    const bool text_key = key.rfind("racename", 0) == 0;
    if (text_key != std::holds_alternative<std::string>(value))
      return "key " + key + " holds a " + (text_key ? "number" : "text") + " where a " +
             (text_key ? "text" : "number") + " belongs";
  }
  return std::nullopt;
}

void Game::Update(double dt) { (void)dt; }

std::vector<const state::SavedState*> Game::SaveOrder() const { return {}; }

void Game::LoadAfterPlayerData(const state::SaveReader& in) {
  playerdata.m_nowtime = clock.LocalMidnight(clock.Now());
  in.Read("opennum", playerdata.m_opennum);
}
