// The claim of an ended online race's reward, by the player's own rank: the button and the
// handler itself, once taken and after a restart.

#include <gtest/gtest.h>

#include <string>

#include "career/career_pages.hpp"
#include "game.hpp"
#include "support/scenario_session.hpp"

namespace {

using testing_support::ScenarioSession;

// One ended race, each tier paying its own gold, with the player at the given rank.
platform::NetValue EndedRaceAtRank(int rank) {
  return {{"date", {{"year", "2026"}, {"month", "12"}, {"day", "26"}}},
          {"races",
           {{{"key", "cup_over"},
             {"info",
              {{"title", "Autumn Cup"},
               {"start", true},
               {"over", true},
               {"festival_id", 0},
               {"car_type_limit", "0"},
               {"arena", "map1"},
               {"startpoint", 1},
               {"lap", 3},
               {"reward_1", "800_0_0_0"},
               {"reward_2", "400_0_0_0"},
               {"reward_3", "300_0_0_0"},
               {"reward_4", "200_0_0_0"},
               {"reward_5", "80_0_0_0"},
               {"race_start_time", "11-01 08:00"},
               {"race_end_time", "11-30 22:00"}}}}}},
          {"leaderboards",
           {{"cup_over",
             {{{"user_name", "Ada"}, {"score", 90000}, {"car_type", 3}, {"role_id", 1}},
              {{"user_name", "Ola"}, {"score", 95500}, {"car_type", 1}, {"role_id", 1}}}}}},
          {"ranks", {{"cup_over", {{"myrank", rank}, {"myscore", 99000}}}}}};
}

// The race list, then the ended race's page with its leaderboard shown.
constexpr const char* kToRacePage =
    "open topbar\ncall topbar.ShowPage map_net\nframes 2\ntap map_net.btn_n_rank[1]\nframes 2\n";

TEST(OnlineClaim, RanksOneToFiftyClaimOnceAndFiftyOneNever) {
  struct Case {
    int rank;
    int gold;  // paid by the claim
  };
  for (const Case& c : {Case{1, 800}, Case{50, 80}, Case{51, 0}}) {
    SCOPED_TRACE(c.rank);
    ScenarioSession s;
    ASSERT_TRUE(s.Run("clock 2026-12-26 09:30:00 +01:00\nstart\nset save tutorial1 = 1\n"));
    s.host().bridge().online.SetWorld(EndedRaceAtRank(c.rank));
    const bool claims = c.gold != 0;
    ASSERT_TRUE(s.Run(std::string(kToRacePage) + "expect control race_page_net.rank_my text " +
                      std::to_string(c.rank) + "\nexpect control race_page_net.btn_getreward " +
                      (claims ? "enabled" : "disabled") + "\n"));
    career::RacePageNet& page = s.game().pages.career.race_page_net;
    const int gold = s.game().playerdata.m_gold;
    EXPECT_EQ(page.Event_GetReward(platform::FromCode{}), claims ? 1 : 0);
    EXPECT_EQ(s.game().playerdata.m_gold, gold + c.gold);
    EXPECT_EQ(s.game().log.Contains("tip 9 net_reward_get_failed"), !claims);
    // Taken: the handler itself refuses, now and after a restart.
    EXPECT_EQ(page.Event_GetReward(platform::FromCode{}), 0);
    EXPECT_EQ(s.game().playerdata.m_gold, gold + c.gold);
    ASSERT_TRUE(s.Run(std::string("reload\n") + kToRacePage));
    EXPECT_EQ(s.game().pages.career.race_page_net.Event_GetReward(platform::FromCode{}), 0);
    EXPECT_EQ(s.game().playerdata.m_gold, gold + c.gold);
  }
}

}  // namespace
