/*
 * Exercises the headless bridge from both ends: the game's side, which makes requests, saves and
 * drives the showcase, and the host's side, where a test sets the shell's answers and reads back
 * the record, the problems and the showcase state. Start-up answers reach the game when the host
 * runs a frame, while some requests answer through their return value. A failed save is listed as
 * a problem and the game carries on.
 */
#include <gtest/gtest.h>

#include <limits>

#include "support/game_fixture.hpp"

namespace {

using testing_support::GameFixture;

// The shell answers start-up's requests between frames, in the order they were asked.
TEST(HeadlessBridge, AnswersArriveBetweenFramesInOrder) {
  GameFixture f;
  auto& b = f.bridge();
  b.phone_channel_num = "10000000";
  b.phone_channel_sub = "CUCC_WO";
  b.phone_sound = false;
  b.SystemRequest(105);
  b.SystemRequest(107);
  b.SystemRequest(100);
  // Still empty: the answers wait for the next frame, and even one of zero length delivers them.
  EXPECT_EQ(f.game().ChannelSub, "");
  f.host().Frame(0);
  EXPECT_EQ(f.game().ChannelSub, "CUCC_WO");
  EXPECT_EQ(f.game().ChannelNum, "10000000");
  EXPECT_EQ(f.game().musiclist.m_onmusic, 0);
  EXPECT_FALSE(b.SystemRequest(23));
  b.SetVideoReady(true);
  EXPECT_TRUE(b.SystemRequest(23));
  EXPECT_FALSE(b.SystemRequest(24));
}

// What the logic hands the shell may hold texts from outside; recording them never fails.
TEST(HeadlessBridge, BrokenTextInAnUploadIsRecordedNotThrown) {
  GameFixture f;
  // 0xC3 opens a two-byte UTF-8 sequence that never gets its second byte, so the name is not valid
  // UTF-8.
  platform::NetValue score = {{"name", std::string("bad\xC3", 4)}, {"score", 12}};
  EXPECT_NO_THROW(f.bridge().UploadRaceScoreByValtorn(score));
  EXPECT_TRUE(f.bridge().record().Contains("UploadRaceScoreByValtorn"));
  EXPECT_TRUE(f.bridge().record().Contains("\"score\":12"));
}

TEST(HeadlessBridge, ASaveThatCannotBeWrittenIsToldAndTheGameGoesOn) {
  GameFixture f;
  f.bridge().save_file().FailNextWriteBeforeRename();
  f.bridge().Save();
  ASSERT_EQ(f.bridge().problems().size(), 1u);
  EXPECT_NE(f.bridge().problems()[0].find("save not written"), std::string::npos);
  // The injected failure was for one write; this second save fails because of its content.
  f.game().musiclist.m_onmusic = std::numeric_limits<double>::quiet_NaN();
  f.bridge().Save();
  EXPECT_NE(f.bridge().problems().back().find("music is not a finite number"), std::string::npos);
  f.Restart();
  f.bridge().Load();
  EXPECT_EQ(f.game().playerdata.m_havesave, 1);
  // The NaN never reached the stored data, so loading after the restart gives 0.7.
  EXPECT_EQ(f.game().musiclist.m_onmusic, 0.7);
}

}  // namespace

// The showcase keeps what it shows besides recording each call in order; a new model
// starts without the old one's seat and paint.
TEST(HeadlessBridge, ShowcaseKeepsWhatItShows) {
  GameFixture f;
  platform::Showcase& s = f.bridge().GetUIBackdrop();
  const std::size_t from = f.bridge().record().size();
  s.Show(true);
  s.SetMode("car_3", 1.5, 0);
  s.GetMode().ActiveObject(4);
  // Setting the same model again keeps its active object, so Describe still reports 4. The change
  // to role_2 below drops it along with the paint.
  s.SetMode("car_3", 1.5, 0);
  s.SetPainting(0, "car_3_red");
  s.MoveCamera();
  s.MoveCamera();
  s.ChangeEffect(2.25);
  s.HideModel(true);
  s.SetModelAnim("idle", 2);
  EXPECT_EQ(f.bridge().showcase().Describe(),
            (std::vector<std::string>{"visible true", "model car_3 height 1.5 kind 0",
                                      "active_object 4", "painting 0 car_3_red", "hidden true",
                                      "effect 2.25", "anim idle 2", "camera_moves 2"}));
  const auto& lines = f.bridge().record().Lines();
  EXPECT_EQ(std::vector<std::string>(lines.begin() + static_cast<long>(from),
                                     lines.begin() + static_cast<long>(from) + 5),
            (std::vector<std::string>{"showcase Show true", "showcase SetMode car_3 1.5 0",
                                      "showcase ActiveObject 4", "showcase SetMode car_3 1.5 0",
                                      "showcase SetPainting 0 car_3_red"}));
  s.SetMode("role_2", 0.5, 1);
  const auto& state = f.bridge().showcase().state();
  EXPECT_EQ(state.model, "role_2");
  EXPECT_EQ(state.kind, 1);
  EXPECT_FALSE(state.active_object.has_value());
  EXPECT_TRUE(state.paintings.empty());
}
