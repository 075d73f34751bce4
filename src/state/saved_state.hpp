#pragma once
// The interface of a player-state object that saves and loads its own keys.

#include "platform/save_table.hpp"

namespace state {

// A player-state object that keeps its own keys in the save table.
class SavedState {
 public:
  virtual ~SavedState() = default;
  virtual void Save(platform::SaveTable& table) const = 0;
  virtual void Load(const platform::SaveTable& table) = 0;
};

}  // namespace state
