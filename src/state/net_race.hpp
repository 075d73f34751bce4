#pragma once
// NetRace: the online races whose reward was taken.

#include <string>
#include <string_view>
#include <vector>

#include "state/saved_state.hpp"

namespace core {
class Log;
}

namespace state {

class OnlineClaims final : public SavedState {
 public:
  // Race keys come from the online service and are never forgotten; the bound, far above
  // what a player claims in years, only keeps a forged save or service from growing the list
  // without end.
  static constexpr std::size_t kMaxRaces = 10'000;
  // A race key is a short name; a longer text from outside is refused rather than stored.
  static constexpr std::size_t kMaxKeyLength = 256;

  explicit OnlineClaims(core::Log& log) : log_(log) {}

  void Save(platform::SaveTable& table) const override;
  void Load(const platform::SaveTable& table) override;

  bool HoldRace(std::string_view key) const;
  // False for a key that is not valid UTF-8 or too long, and for a new key once kMaxRaces
  // are held; a held key is not added twice.
  bool AddRace(std::string_view key);

  std::vector<std::string> racename;

 private:
  core::Log& log_;
};

}  // namespace state
