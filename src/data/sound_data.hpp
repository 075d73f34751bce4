#pragma once
// ui_sound: every sound key the game plays, and one voice set per racer.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "data/json_reader.hpp"

namespace data {

class SoundTable {
 public:
  static SoundTable Load(const JsonReader& root);

  // The file of a sound key; nothing for a key the table does not hold.
  std::optional<std::string> Path(std::string_view key) const;
  // The file of a voice line of a role key's voice set.
  // A view into the table, so that a voice line in a race allocates nothing.
  std::optional<std::string_view> Voice(std::string_view role_key, std::string_view line) const;
  bool HasVoiceSet(std::string_view role_key) const;

 private:
  std::map<std::string, std::string, std::less<>> sounds_;
  std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> voices_;
};

}  // namespace data
