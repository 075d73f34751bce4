#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "race/pages/race_pages.hpp"
#include "race/race_events.hpp"
#include "race_fixture.hpp"

namespace {

using testing_support::RaceFixture;

// A listener in place of the pages: it writes down what the race tells and otherwise
// answers as no pages would.
class Heard final : public race::RaceEvents {
 public:
  void SetPlayer(platform::EntityHandle) override { lines.push_back("player"); }
  void LoadingDone() override { lines.push_back("loading done"); }
  void Countdown(int n) override { lines.push_back("countdown " + std::to_string(n)); }
  void Dialogue(race::Level& level) override {
    lines.push_back("dialogue");
    RaceEvents::Dialogue(level);
  }
  std::vector<std::string> lines;
};

TEST(RaceEvents, ARaceStartsWithNoPageListeningAndTellsOnlyItsListener) {
  RaceFixture f;
  Heard heard;
  f.rm().Listen(heard);
  ASSERT_TRUE(f.Start(1, 1));
  ASSERT_TRUE(f.UntilBegun());
  EXPECT_EQ(heard.lines, (std::vector<std::string>{"dialogue", "player", "loading done",
                                                   "countdown 3", "countdown 2", "countdown 1"}));
  // Neither the HUD nor the story page heard of the race.
  EXPECT_EQ(f.game().pages.race.battle.m_player, platform::EntityHandle{});
  EXPECT_EQ(f.game().pages.career.story.m_level_mgr, nullptr);
}

}  // namespace
