/*
 * Checks when music, effects and voices reach the shell and how the two volumes are stored, loaded
 * and switched. A request gets through only if the audio has been started, the matching volume is
 * above zero and the key leads to a non-empty file; otherwise sound calls return kNotPlayed. The
 * bridge's record of shell calls is the evidence, so many checks look for a recorded line or for
 * its absence. The last two tests read the sound and channel tables directly.
 */
#include <gtest/gtest.h>

#include "support/game_fixture.hpp"

namespace {

using testing_support::GameFixture;

TEST(MusicList, NothingPlaysBeforeTheTitlePageStartsTheAudio) {
  GameFixture f;
  auto& m = f.game().musiclist;
  EXPECT_EQ(m.PlaySoundKey("ui_button_start"), state::MusicList::kNotPlayed);
  m.PlayMusicKey("music_main_page", -1);
  EXPECT_FALSE(f.bridge().record().Contains("Play"));
}

TEST(MusicList, VolumesGateMusicAndEffectsApart) {
  GameFixture f;
  auto& m = f.game().musiclist;
  // Opens the start gate by hand, without the volume calls that StartAudio makes.
  m.m_musicstart = true;
  m.m_onsound = 0;
  m.BtnSound();
  // A count of -1 asks for endless repetition and reaches the shell as the flag true, while a
  // single effect is sent with false.
  m.PlayMusicKey("music_main_page_2", -1);
  EXPECT_FALSE(f.bridge().record().Contains("PlaySound"));
  EXPECT_TRUE(f.bridge().record().Contains("PlayMusic audio/music_menu.ogg true"));
  m.m_onsound = 1;
  EXPECT_NE(m.PlaySoundKey("battle_t"), state::MusicList::kNotPlayed);
  EXPECT_TRUE(f.bridge().record().Contains("PlaySound audio/battle_trans_fog.ogg false"));
  m.StopSound(3);  // forwarded with no test
  EXPECT_TRUE(f.bridge().record().Contains("StopSound 3"));
}

TEST(MusicList, AMissingOrEmptyFileNeverReachesTheShell) {
  GameFixture f;
  auto& m = f.game().musiclist;
  // With the gate open and the default volumes above zero, only the missing or empty file can stop
  // these calls.
  m.m_musicstart = true;
  EXPECT_EQ(m.PlaySound(""), state::MusicList::kNotPlayed);
  m.PlayMusic("", -1);
  EXPECT_EQ(m.PlaySoundKey("no_such_key"), state::MusicList::kNotPlayed);
  m.PlayMusicKey("no_such_key", -1);
  EXPECT_EQ(m.PlayVoice("vuq", "t"), state::MusicList::kNotPlayed);  // the empty transform call
  EXPECT_EQ(m.PlayVoice("nobody", "t"), state::MusicList::kNotPlayed);
  EXPECT_FALSE(f.bridge().record().Contains("Play"));
  m.StopSound(state::MusicList::kNotPlayed);  // what a caller holds when nothing played
  EXPECT_TRUE(f.bridge().record().Contains("StopSound -1"));
}

TEST(MusicList, SoundEnableSetsBothVolumesAndSavesOnlyAfterALoad) {
  GameFixture f;
  auto& m = f.game().musiclist;
  m.SoundEnable(false);
  EXPECT_EQ(m.m_onmusic, 0);
  EXPECT_EQ(m.m_onsound, 0);
  EXPECT_FALSE(f.bridge().record().Contains("Save"));
  f.game().playerdata.m_havesave = 1;
  m.SoundEnable(true);
  // Switching on sets both volumes to 0.8. It does not bring back the defaults, which are 0.7 for
  // music and 1 for effects.
  EXPECT_EQ(m.m_onmusic, 0.8);
  EXPECT_EQ(m.m_onsound, 0.8);
  EXPECT_TRUE(f.bridge().record().Contains("Save"));
}

TEST(MusicList, VolumesLoadOnlyWhenPresent) {
  GameFixture f;
  platform::SaveTable t;
  t.SetNumber("sound", 0.25);
  f.game().Load(t);
  // The table holds no music key, so the default of 0.7 stays.
  EXPECT_EQ(f.game().musiclist.m_onmusic, 0.7);
  EXPECT_EQ(f.game().musiclist.m_onsound, 0.25);
}

// Stored volumes come from a file: one outside 0..1 is clamped into it, with a log line,
// and reaches the shell clamped.
TEST(MusicList, StoredVolumesOutOfRangeAreClamped) {
  struct Case {
    double stored, loaded;
    bool logged;
  };
  // The bounds 0 and 1 are themselves valid and log nothing, while 1.5 and 1e300 both become 1 and
  // -0.2 becomes 0.
  for (const Case& c : {Case{1.5, 1, true}, Case{-0.2, 0, true}, Case{1e300, 1, true},
                        Case{0, 0, false}, Case{1, 1, false}, Case{0.4, 0.4, false}}) {
    // A new game for each case keeps a log line of one case from satisfying the next.
    GameFixture f;
    platform::SaveTable t;
    t.SetNumber("sound", c.stored);
    t.SetNumber("music", c.stored);
    f.game().Load(t);
    EXPECT_EQ(f.game().musiclist.m_onsound, c.loaded) << c.stored;
    EXPECT_EQ(f.game().musiclist.m_onmusic, c.loaded) << c.stored;
    EXPECT_EQ(f.game().log.Contains("sound volume out of range"), c.logged) << c.stored;
    EXPECT_EQ(f.game().log.Contains("music volume out of range"), c.logged) << c.stored;
  }
}

// Starting the audio hands both volumes to the shell, and from then on a control's click
// sound plays.
TEST(MusicList, StartingTheAudioLetsControlSoundsPlay) {
  GameFixture f;
  auto& m = f.game().musiclist;
  m.BtnSound();
  EXPECT_FALSE(f.bridge().record().Contains("PlaySound"));
  m.StartAudio();
  EXPECT_TRUE(f.bridge().record().Contains("SetMusicVolume 0.7"));
  EXPECT_TRUE(f.bridge().record().Contains("SetSoundVolume 1"));
  m.BtnSound();
  EXPECT_TRUE(f.bridge().record().Contains("PlaySound audio/ui_bubble.ogg false"));
}

TEST(SoundTable, VoiceSetsByRoleKey) {
  const auto& sounds = testing_support::Tables().sounds;
  EXPECT_EQ(sounds.Voice("kvr", "t"), "audio/kivra/t.ogg");
  // This role's voice for tutor_2 is the same file as the plain key of that name.
  EXPECT_EQ(sounds.Voice("qsl", "tutor_2"), sounds.Path("tutor_2"));
  // An empty path and no value are different answers: the first is an entry with no file, the
  // second means that the role or key is not in the table.
  EXPECT_EQ(sounds.Voice("vuq", "t"), "");
  EXPECT_FALSE(sounds.Voice("nobody", "t").has_value());
  EXPECT_FALSE(sounds.Path("no_such_key").has_value());
}

TEST(ChannelTable, Switches) {
  const auto& c = testing_support::Tables().channels;
  core::Log log;
  EXPECT_TRUE(c.CtrlByChannel("ctrl_lorquin_init", "wp8", &log));
  // A switch the table does not know reads as on, so a misspelt name turns a feature on without
  // failing.
  EXPECT_TRUE(c.CtrlByChannel("no_such_switch", "wp8", &log));
  EXPECT_FALSE(c.CtrlByChannel("ctrl_ad", "android_zevo", &log));
  EXPECT_TRUE(c.CtrlByChannel("ctrl_ad", "ios_en", &log));
  EXPECT_TRUE(log.Contains("ctrl true ios_en"));
  EXPECT_TRUE(c.IsExistingChannel("wp8_chs", &log));
  EXPECT_FALSE(c.IsExistingChannel("", &log));
  EXPECT_TRUE(log.Contains("error channel"));
  EXPECT_EQ(c.FirstChannel(), "android_zevo");
}

}  // namespace
