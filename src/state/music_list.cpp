/*
 * Keeps the music and sound volumes and passes play requests on to the bridge. Requests by table
 * key or voice line are first turned into a path and then go through PlayMusic or PlaySound, which
 * do nothing until StartAudio has run, while their volume is 0 or when the path is empty. Changing
 * a stored volume does not reach the shell by itself; SetMusicValue and SetSoundValue send it.
 */
#include "state/music_list.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "core/format.hpp"
#include "game.hpp"
#include "state/save_reader.hpp"

namespace state {

void MusicList::Save(platform::SaveTable& t) const {
  t.SetNumber("sound", m_onsound);
  t.SetNumber("music", m_onmusic);
}

void MusicList::Load(const platform::SaveTable& t) {
  const SaveReader in(t, game_.log);
  in.Read("sound", m_onsound);
  in.Read("music", m_onmusic);
  // A volume is a ratio the shell takes as it is: one out of 0..1 is brought back into it.
  for (auto [key, volume] : {std::pair{"sound", &m_onsound}, std::pair{"music", &m_onmusic}}) {
    // In range, nothing is changed or logged. Otherwise 1.5 becomes 1, and -0.2 becomes 0, which
    // the play functions treat as off.
    if (*volume >= 0 && *volume <= 1) continue;
    *volume = std::clamp(*volume, 0.0, 1.0);
    game_.log.Print(std::string("save: ") + key + " volume out of range, set to " +
                    core::NumberText(*volume));
  }
}

void MusicList::StartAudio() {
  // The volumes go out before the flag opens the gate, so the first track already plays at the
  // player's setting.
  SetMusicValue();
  SetSoundValue();
  m_musicstart = true;
}

void MusicList::PlayMusic(std::string_view path, int loop) {
  // A track without a file plays nothing and never reaches the shell.
  if (!m_musicstart || m_onmusic <= 0 || path.empty()) return;
  game_.bridge.PlayMusic(path, loop != 0);
}

platform::SoundHandle MusicList::PlaySound(std::string_view path, int loop) {
  if (!m_musicstart || m_onsound <= 0 || path.empty()) return kNotPlayed;
  return game_.bridge.PlaySound(path, loop != 0);
}

void MusicList::PlayMusicKey(std::string_view key, int loop) {
  if (auto path = game_.tables.sounds.Path(key)) PlayMusic(*path, loop);
}

platform::SoundHandle MusicList::PlaySoundKey(std::string_view key, int loop) {
  auto path = game_.tables.sounds.Path(key);
  return path ? PlaySound(*path, loop) : kNotPlayed;
}

platform::SoundHandle MusicList::PlayVoice(std::string_view role_key, std::string_view line) {
  auto path = game_.tables.sounds.Voice(role_key, line);
  return path ? PlaySound(*path, 0) : kNotPlayed;
}

void MusicList::StopMusic() {
  game_.bridge.StopMusic();
}

void MusicList::StopSound(platform::SoundHandle handle) {
  game_.bridge.StopSound(handle);
}

void MusicList::SoundEnable(bool enabled) {
  game_.log.Print("SoundEnable");
  // Both volumes are overwritten and the former ones are not kept: switching off and on again
  // gives 0.8 for each.
  m_onmusic = m_onsound = enabled ? 0.8 : 0;
  // PlayerData::Load sets m_havesave to 1. While it is not 1, the change stays in memory without
  // asking for a save.
  if (game_.playerdata.m_havesave == 1) game_.bridge.Save();
}

void MusicList::SetMusicValue() {
  game_.bridge.SetMusicVolume(m_onmusic);
}

void MusicList::SetSoundValue() {
  game_.bridge.SetSoundVolume(m_onsound);
}

}  // namespace state
