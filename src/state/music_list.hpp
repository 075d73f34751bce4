#pragma once
// musiclist: the one gate through which all music and sounds play.

#include <string_view>

#include "platform/bridge.hpp"
#include "state/saved_state.hpp"

class Game;

namespace state {

class MusicList final : public SavedState {
 public:
  static constexpr platform::SoundHandle kNotPlayed = -1;

  explicit MusicList(Game& game) : game_(game) {}

  void Save(platform::SaveTable& table) const override;
  void Load(const platform::SaveTable& table) override;

  // loop: -1 loops, 0 plays once.
  void PlayMusic(std::string_view path, int loop);
  platform::SoundHandle PlaySound(std::string_view path, int loop = 0);
  // By key of the sound table; a key the table lacks plays nothing.
  void PlayMusicKey(std::string_view key, int loop);
  platform::SoundHandle PlaySoundKey(std::string_view key, int loop = 0);
  // A racer's voice line by role key.
  platform::SoundHandle PlayVoice(std::string_view role_key, std::string_view line);
  void StopMusic();
  void StopSound(platform::SoundHandle handle);
  void BtnSound() { PlaySoundKey("ui_button_start"); }
  void CloseSound() { PlaySoundKey("ui_back"); }
  void SoundEnable(bool enabled);
  void SetMusicValue();
  void SetSoundValue();
  // The title page starts the audio each time it opens: both volumes go to the shell, and
  // from then on music and sounds play.
  void StartAudio();

  double m_onmusic = 0.7;
  double m_onsound = 1;
  bool m_musicstart = false;

 private:
  Game& game_;
};

}  // namespace state
