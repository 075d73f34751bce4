/*
 * Builds a table of sound files and one of voice lines per racer, then answers lookups by key. The
 * voice sets are written in three passes, and a later pass replaces what an earlier one stored
 * under the same line.
 */
#include "data/sound_data.hpp"

#include "data/json_reader.hpp"

namespace data {

// The sounds must be read first, because the "qsl" pass takes its tutorial files from them through
// Path.
SoundTable SoundTable::Load(const JsonReader& root) {
  SoundTable table;
  const JsonReader sounds = root.At("sounds");
  for (const auto& key : sounds.Keys())
    table.sounds_[key] = sounds.Text(key);
  const JsonReader folders = root.At("racer_voice_folders");
  const std::vector<std::string> lines = root.At("racer_voice_lines").Texts();
  for (const auto& role : folders.Keys()) {
    const std::string folder = folders.Text(role);
    // Creates the set even when there are no lines, so HasVoiceSet is then still true.
    auto& set = table.voices_[role];
    for (const auto& line : lines)
      set[line] = folder + line + ".ogg";
  }
  // The tutorial lines of the third racer's set are the main table's own files.
  if (auto it = table.voices_.find("qsl"); it != table.voices_.end())
    for (const char* key : {"tutor_1", "tutor_2", "tutor_3", "tutor_4"})
      if (auto path = table.Path(key)) it->second[key] = *path;
  // Runs last, so it can add a new role or override single lines.
  const JsonReader extra = root.At("extra_voice_sets");
  for (const auto& role : extra.Keys()) {
    const JsonReader set = extra.At(role);
    for (const auto& line : set.Keys())
      table.voices_[role][line] = set.Text(line);
  }
  return table;
}

std::optional<std::string> SoundTable::Path(std::string_view key) const {
  auto it = sounds_.find(key);
  if (it == sounds_.end()) return std::nullopt;
  return it->second;
}

// The view stays valid only while the table exists and the entry is unchanged.
std::optional<std::string_view> SoundTable::Voice(std::string_view role_key,
                                                  std::string_view line) const {
  auto set = voices_.find(role_key);
  if (set == voices_.end()) return std::nullopt;
  auto it = set->second.find(line);
  if (it == set->second.end()) return std::nullopt;
  return it->second;
}

bool SoundTable::HasVoiceSet(std::string_view role_key) const {
  return voices_.find(role_key) != voices_.end();
}

}  // namespace data
