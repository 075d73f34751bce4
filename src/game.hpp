#pragma once
// Game: the one object that owns every table, state object and behaviour, and
// implements the entry points the shell calls.

#include <vector>

#include "core/log.hpp"
#include "core/random.hpp"
#include "core/string_list.hpp"
#include "data/game_data.hpp"
#include "platform/exports.hpp"
#include "platform/ports.hpp"
#include "race/entity_behaviour.hpp"
#include "race/race_manager.hpp"
#include "state/player_data.hpp"
#include "state/saved_state.hpp"

namespace state {
class SaveReader;
}

class Game final : public platform::GameExports {
 public:
  Game(platform::Ports ports, data::GameData tables);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Entry points of the shell.
  void Save(platform::SaveTable& table) override { playerdata.Save(table); }
  void Load(const platform::SaveTable& table) override { playerdata.Load(table); }
  std::optional<std::string> CheckSave(const platform::SaveTable& table) const override;

  // One frame of the logic.
  void Update(double dt);

  // The game's random numbers, drawn from the bridge's uniform source.
  int RandomInt(int min, int max) { return core::RandomInt(bridge.RandUniform(), min, max); }
  double RandomFloat(double min, double max) {
    return core::RandomFloat(bridge.RandUniform(), min, max);
  }

  // The other state objects, in the order their keys are written after playerdata's own.
  std::vector<const state::SavedState*> SaveOrder() const;
  // The load steps that follow playerdata's own keys (day change, other objects).
  void LoadAfterPlayerData(const state::SaveReader& in);

  platform::Bridge& bridge;
  platform::Clock& clock;
  platform::EntitySystem& entity_system;
  data::GameData tables;
  core::Log log;
  core::StringList string_list;
  core::SeededRandom rng;

  // The behaviours the engine binds to scene entities and cars, by name.
  race::EntityBehaviourRegistry entity_behaviours;
  race::RaceManager race_manager;
  state::PlayerData playerdata;
};
