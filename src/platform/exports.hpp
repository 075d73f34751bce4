#pragma once
// The entry points the shell calls on the game logic.

#include <optional>
#include <string>

#include "platform/save_table.hpp"

namespace platform {

class GameExports {
 public:
  virtual ~GameExports() = default;
  // playerdata:Save and playerdata:Load.
  virtual void Save(SaveTable& table) = 0;
  virtual void Load(const SaveTable& table) = 0;
  // Why a stored table cannot be a save of this game (a value of the wrong type
  // for its key), or nothing when it can. The shell checks before it loads.
  virtual std::optional<std::string> CheckSave(const SaveTable& table) const = 0;
};

}  // namespace platform
