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
  f.game().musiclist.m_onmusic = std::numeric_limits<double>::quiet_NaN();
  f.bridge().Save();
  EXPECT_NE(f.bridge().problems().back().find("music is not a finite number"), std::string::npos);
  f.Restart();
  f.bridge().Load();
  EXPECT_EQ(f.game().playerdata.m_havesave, 1);
  EXPECT_EQ(f.game().musiclist.m_onmusic, 0.7);
}

}  // namespace
