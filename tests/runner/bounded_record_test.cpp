/*
 * Fills a session's sound record past what it keeps, then checks which expectations can still be
 * settled. The fixture's constructor plays the sounds straight into the bridge; Play then runs
 * scenario text in that same session, so the rows of the table and the shows after them share one
 * history. The order counts, because show record starts the record afresh.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "support/scenario_session.hpp"

namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

// A session whose shell has played far more sounds than the record and the audio list keep,
// as in a phone-length play.
class BoundedRecord : public ::testing::Test {
 protected:
  BoundedRecord() {
    host::HeadlessBridge& bridge = session_.host().bridge();
    // The single last.ogg must follow the ticks: played before them it would be among the dropped
    // lines.
    for (int i = 0; i < 200000; ++i)
      bridge.PlaySound("sound/tick.ogg", false);
    bridge.PlaySound("sound/last.ogg", false);
  }
  testing_support::ScenarioSession::Played Play(const std::string& text) {
    return session_.Play(text, "long.kart");
  }
  testing_support::ScenarioSession session_;
};

TEST_F(BoundedRecord, ChecksSettledByTheRecentLinesPassAndTheOthersNameTheDroppedLines) {
  EXPECT_LT(session_.host().bridge().record().SinceMark().size(), 200000u);
  // At least one group of a comma and three digits is required, so "1,000" matches and "999" does
  // not.
  const char* const kRecordDropped =
      "record: [0-9]{1,3}(,[0-9]{3})+ lines dropped since the last show record; the check "
      "needs them";
  const char* const kAudioDropped =
      "audio: [0-9]{1,3}(,[0-9]{3})+ calls dropped since the start; the check needs them";
  // A kept line settles a plain expect or an expect no. An exact count, or a line not found, stays
  // open once lines are dropped, so it fails and names the drop.
  const std::tuple<const char*, int, const char*> cases[] = {
      {"expect record PlaySound sound/last.ogg\n", 0, ""},
      {"expect record PlaySound sound/nowhere.ogg\n", 1, kRecordDropped},
      {"expect record sound/last.ogg times 1\n", 1, kRecordDropped},
      {"expect no record sound/nowhere.ogg\n", 1, kRecordDropped},
      {"expect no record sound/last.ogg\n", 1, "record: 1 lines since the last show hold"},
      {"expect request 23\n", 1, kRecordDropped},
      {"expect audio sound/last.ogg\n", 0, ""},
      {"expect audio sound/nowhere.ogg\n", 1, kAudioDropped},
      {"expect no audio sound/nowhere.ogg\n", 1, kAudioDropped},
      {"expect no analytics nothing\n", 0, ""},
  };
  for (const auto& [text, status, message] : cases) {
    const auto run = Play(text);
    EXPECT_EQ(run.status, status) << text << run.err;
    EXPECT_THAT(run.err, ContainsRegex(message)) << text;
  }
  EXPECT_THAT(Play("show audio\n").out,
              ContainsRegex("^audio: [0-9,]+ calls dropped since the start\nPlaySound"));
  // The show names what it no longer has, then starts afresh.
  const auto shown = Play("show record\n");
  EXPECT_THAT(shown.out, ContainsRegex("^record: [0-9,]+ lines dropped since the last show "
                                       "record\n(PlaySound sound/tick.ogg false\n)+"));
  EXPECT_THAT(shown.out, HasSubstr("PlaySound sound/last.ogg false\n"));
  EXPECT_EQ(Play("expect no record sound/nowhere.ogg\nshow record\n").out, "");
}

}  // namespace
