// The online data store as the shell fills it: its lists, its counts, the end of an
// answer and the date check.

#include <gtest/gtest.h>

#include "game.hpp"
#include "support/game_fixture.hpp"

namespace {

using career::NetValue;
using testing_support::GameFixture;

TEST(EventsManager, KeepsDeepCopiesInArrivalOrder) {
  GameFixture f;
  career::EventsManager& store = f.game().events_manager;
  NetValue info = {{"title", "A"}};
  store.AddRaceInfoList("b", info);
  store.AddRaceInfoList("a", {{"title", "B"}});
  info["title"] = "changed";  // the shell's record changes later
  EXPECT_EQ(store.RaceInfo("b")->at("title"), "A");
  // A replacement keeps the race's place and still counts.
  store.AddRaceInfoList("b", {{"title", "C"}});
  EXPECT_EQ(store.RaceCount, 3);
  ASSERT_EQ(store.RaceInfoList.size(), 2u);
  EXPECT_EQ(store.RaceInfoList[0].first, "b");
  EXPECT_EQ(store.RaceInfoList[0].second.at("title"), "C");
  EXPECT_EQ(store.RaceInfo("none"), nullptr);
}

TEST(EventsManager, ListsAppendAndClearByNameOrKey) {
  GameFixture f;
  career::EventsManager& store = f.game().events_manager;
  store.AddRankList("r", {{"user_name", "x"}});
  store.AddRankList("r", {{"user_name", "y"}});
  store.AddMyRank("r", {{"myrank", 1}});
  store.AddFest("r", {{"rewardnum", 1}});
  store.AddFestWinner("r", {{"user_name", "w"}});
  store.AddRaceInfoList("r", {{"title", "T"}});
  EXPECT_EQ(store.Ranks("r")->size(), 2u);

  // With a key, an entry becomes empty and its key stays; a race without one gets none.
  for (const char* list : {"RaceInfoList", "RankList", "SelfRankList", "FestReward", "FestWinners"})
    store.ClearTable(list, std::string_view("r"));
  store.ClearTable("RankList", std::string_view("other"));
  ASSERT_NE(store.Ranks("r"), nullptr);
  EXPECT_TRUE(store.Ranks("r")->empty());
  EXPECT_TRUE(store.Prizes("r")->empty());
  EXPECT_TRUE(store.Winners("r")->empty());
  EXPECT_TRUE(store.SelfRank("r")->empty());
  EXPECT_TRUE(store.RaceInfo("r")->empty());
  EXPECT_EQ(store.Ranks("other"), nullptr);

  store.ClearRankList("r");
  EXPECT_EQ(store.Ranks("r"), nullptr);
  store.ClearTable("FestReward", std::nullopt);
  EXPECT_EQ(store.Prizes("r"), nullptr);
  store.ClearTable("NoSuchList", std::nullopt);
  EXPECT_TRUE(f.game().log.Contains("ClearTable: no list NoSuchList"));

  store.SetNetTime({{"year", 2026}});
  store.Init();
  EXPECT_EQ(store.RaceCount, 0);
  EXPECT_TRUE(store.RaceInfoList.empty());
  EXPECT_FALSE(store.NetTime);
}

TEST(EventsManager, RequestOverWakesThePageOfItsKindOnlyWithNewData) {
  GameFixture f;
  Game& game = f.game();
  career::EventsManager& store = game.events_manager;
  game.ui.OpenWindow("map_net");  // asks for the race info
  // Without data the end of an answer wakes nobody.
  store.RequestOver("RaceInfo");
  EXPECT_TRUE(game.log.Contains("RequestOver without new data: RaceInfo"));
  EXPECT_FALSE(f.bridge().record().Contains("EventNotice net_page"));
  store.AddRaceInfoList("r", {{"title", "T"}});
  EXPECT_TRUE(store.wait);
  store.RequestOver("RaceInfo");
  EXPECT_FALSE(store.wait);
  EXPECT_TRUE(f.bridge().record().Contains("EventNotice net_page"));
  // An answer nobody asked for still reaches its page's handler, which decides: the race
  // page is closed, so it only keeps the data.
  store.AddRankList("r", {{"user_name", "x"}});
  store.RequestOver("RankList");
  EXPECT_TRUE(game.log.Contains("leaderboard kept; the race page is closed"));
  EXPECT_EQ(store.Ranks("r")->size(), 1u);
  store.SetNetworkWait(true);
  store.RequestOver("Other");
  EXPECT_FALSE(store.wait);
}

TEST(EventsManager, DateCheck) {
  GameFixture f;  // 2026-12-26 local
  career::EventsManager& store = f.game().events_manager;
  struct Case {
    const char* date;
    bool ok;
  };
  const Case cases[] = {
      {R"({"year": 2026, "month": 12, "day": 26})", true},
      {R"({"year": "2026", "month": "12", "day": "26"})", true},
      {R"({"year": "2026", "month": "012", "day": "026"})", true},
      {R"({"year": 2026, "month": 12, "day": 25})", false},
      {R"({"year": 2025, "month": 12, "day": 26})", false},
      {R"({"year": "twenty", "month": 12, "day": 26})", false},
      {R"({"month": 12, "day": 26})", false},
      {R"({"year": 2026.5, "month": 12, "day": 26})", false},
      {R"([2026, 12, 26])", false},
  };
  for (const Case& c : cases) {
    store.SetNetTime(NetValue::parse(c.date));
    EXPECT_EQ(store.TimeVerification(), c.ok) << c.date;
  }
  store.Init();
  EXPECT_FALSE(store.TimeVerification());  // no server date
  EXPECT_TRUE(f.game().log.Contains("day error"));
}

}  // namespace
