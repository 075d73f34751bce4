#include <gtest/gtest.h>

#include <sstream>

#include "runner/session.hpp"

namespace {

// A run to the end taps a first-play dialogue through only while the page is there to take
// the keys: one closed under it holds the race until the session's bound, never forever.
TEST(RaceRun, ADialogueClosedBeforeItsEndHoldsTheRaceWithoutHanging) {
  runner::SessionOptions options;
  options.quiet = true;
  options.max_frames = 2000;
  std::ostringstream out, err;
  runner::Session session(options, out, err);
  std::istringstream in(
      "seed 3\nrace level_1_1\nuntil page story open 30\nclose story\nrace finish\n");
  EXPECT_NE(session.Play(in, "input"), 0);
  EXPECT_NE(err.str().find("bounded to 2000 frames"), std::string::npos) << err.str();
  EXPECT_EQ(out.str().find("story skipped"), std::string::npos) << out.str();
}

}  // namespace
