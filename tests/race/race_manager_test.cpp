/*
 * Checks how the race manager splits level numbers, judges and records a race end, ranks the cars
 * and counts stars. The RaceEnd tests start a level with Begin, then overwrite the mode, places,
 * car lists or lap times and call RaceEnd, EndRank or EndStar directly. Those calls work from the
 * state at that moment, so one running race serves several cases in a row. Cup tests set the
 * league flag before Begin and the mode after it.
 */
#include <gtest/gtest.h>

#include <array>

#include "race_fixture.hpp"

namespace {

using testing_support::RaceFixture;

TEST(RaceManager, LevelChangeSplitsTensAndUnits) {
  // The first part is n / 10 and is not held to one digit: 105 gives 10 and 5, while 7 gives 0 and
  // 7.
  const std::vector<std::tuple<int, int, int>> cases = {
      {15, 1, 5}, {7, 0, 7}, {105, 10, 5}, {0, 0, 0}, {18, 1, 8}};
  for (const auto& [n, tens, units] : cases)
    EXPECT_EQ(race::RaceManager::LevelChange(n), std::make_pair(tens, units)) << n;
}

TEST(RaceManager, SetLevelEnableTakesTheRowsStartLayout) {
  RaceFixture f;
  f.rm().SetMainLevel(1);
  f.rm().SetSecondaryLevel(3);
  f.rm().SetLevelEnable();
  EXPECT_EQ(f.rm().m_levelenableid, 3);
  EXPECT_TRUE(f.game().log.Contains("main_level 1"));
  EXPECT_TRUE(f.game().log.Contains("secondary_level 3"));
}

// The outcome is an optional, so a race that was never judged stays distinct from a lost one;
// without a player it must remain empty rather than become false.
TEST(RaceManager, WithoutAPlayerRaceEndAndEndStarDoNothing) {
  RaceFixture f;
  f.rm().m_mode = 1;
  f.rm().RaceEnd();
  EXPECT_FALSE(f.rm().m_winlose.has_value());
  EXPECT_EQ(f.rm().EndStar().stars, 0);
}

// A race of six cars (level_1_1 and cup 100 round 1 have five and six AI cars).
class RaceEnd : public ::testing::Test {
 protected:
  // A failed fatal assertion returns from this helper alone, so the calling test would carry on
  // with a race that has not begun.
  void Begin(int main, int secondary) {
    ASSERT_TRUE(f.Start(main, secondary));
    ASSERT_TRUE(f.UntilBegun());
  }
  RaceFixture f;
};

TEST_F(RaceEnd, WinRulePerMode) {
  Begin(1, 1);
  struct Case {
    int mode, place;
    bool won;
  };
  // Mode 1 counts the first three places as a win; modes 2, 3 and 4 accept first place alone. Both
  // sides of each limit are tried for mode 1, at places 3 and 4.
  const std::vector<Case> cases = {{1, 1, true}, {1, 3, true},  {1, 4, false}, {2, 1, false},
                                   {3, 1, true}, {3, 2, false}, {4, 1, true},  {4, 2, false}};
  for (const Case& c : cases) {
    f.rm().m_mode = c.mode;
    f.SetPlaces({{"Player", c.place}});
    f.rm().RaceEnd();
    EXPECT_EQ(f.rm().m_winlose, c.won) << "mode " << c.mode << " place " << c.place;
  }
  // RaceEnd ran once per row on the same car, so the ranking seen here is the place of the last
  // row, 2.
  const race::Car& player = f.Car("Player");
  EXPECT_TRUE(player.m_bRaceEnd);
  EXPECT_EQ(player.m_finalranking, 2);
  EXPECT_EQ(player.m_cameratime, 12);
  EXPECT_TRUE(f.rm().m_aiatkstop);
}

TEST_F(RaceEnd, SecondInAnItemRaceRecordsTheOtherPodiumCarsOnly) {
  Begin(1, 1);
  f.rm().m_mode = 1;
  f.SetPlaces({{"Player", 4}, {"AI1", 3}, {"AI2", 5}, {"AI3", 1}, {"AI4", 2}, {"AI5", 6}});
  f.rm().RaceEnd();
  EXPECT_EQ(f.rm().m_winlose, false);
  EXPECT_EQ(f.rm().m_othercar[0].m_roleid, 0);  // lost: nothing recorded

  // The slots follow the order of the cars, not their places: AI2 in third comes before AI3 in
  // first. The player's own podium place takes no slot.
  f.SetPlaces({{"Player", 2}, {"AI1", 4}, {"AI2", 3}, {"AI3", 1}, {"AI4", 5}, {"AI5", 6}});
  f.rm().RaceEnd();
  EXPECT_EQ(f.rm().m_winlose, true);
  EXPECT_EQ(f.rm().m_othercar[0].m_roleid, f.Car("AI2").m_roleid);
  EXPECT_EQ(f.rm().m_othercar[0].m_carid, f.Car("AI2").m_carid);
  EXPECT_EQ(f.rm().m_othercar[1].m_roleid, f.Car("AI3").m_roleid);
}

TEST_F(RaceEnd, WinningACupsFirstRoundPutsTheRivalsIntoRoundTwo) {
  // This is a copy, not a reference, because RaceEnd writes into the table row itself; a reference
  // would compare the changed row with itself.
  const data::LevelRow before = *f.game().tables.exl_level_data.Find(100, 2);
  // An old rival from an earlier race must not reach the round-2 row.
  f.rm().m_othercar = {race::OtherCar{5, 9}, race::OtherCar{5, 9}};
  // With the league flag set, a win moves the cup on from round 1 to round 2 and writes the podium
  // rivals into that round's row.
  f.rm().m_league = true;
  Begin(100, 1);
  f.rm().m_mode = 1;
  f.SetPlaces(
      {{"Player", 1}, {"AI1", 2}, {"AI2", 4}, {"AI3", 5}, {"AI4", 6}, {"AI5", 7}, {"AI6", 8}});
  f.rm().RaceEnd();
  ASSERT_EQ(f.rm().m_winlose, true);
  EXPECT_EQ(f.game().playerdata.m_cuplevel[0], 2);
  const data::LevelRow& row = *f.game().tables.exl_level_data.Find(100, 2);
  EXPECT_EQ(row.m_aiRoleList[0], f.Car("AI1").m_roleid);
  EXPECT_EQ(row.m_aiTypeList[0], f.Car("AI1").m_carid);
  // Only one rival was on the podium: slot 2 keeps the row's own racer.
  EXPECT_EQ(row.m_aiRoleList[1], before.m_aiRoleList[1]);
  EXPECT_EQ(row.m_aiTypeList[1], before.m_aiTypeList[1]);
}

TEST_F(RaceEnd, WinningTheThirdCupRoundAdvancesTaskFiveOnceAndRestartsTheCup) {
  f.rm().m_league = true;
  Begin(100, 1);
  f.rm().m_mode = 1;
  const int count = f.game().tables.exl_task_data.Row(5)->count;
  // The two starting stages cover both ends: 0 becomes 1, while a stage already at the task's
  // count stays there. The cup round is put back to 3 each time because the win before it has
  // reset it to 1.
  for (int stage : {0, count}) {
    f.game().Task.Entry(5).stage = stage;
    f.game().playerdata.m_cuplevel[0] = 3;
    f.SetPlaces({{"Player", 1}});
    f.rm().RaceEnd();
    EXPECT_EQ(f.game().playerdata.m_cuplevel[0], 1);
    EXPECT_EQ(f.game().Task.Entry(5).stage, std::min(stage + 1, count));
  }
}

// Winning in mode 3 still advances the cup round, but the rivals are not carried over. AI1 and AI2
// stand on the podium here, so in mode 1 they would have replaced racers in the row.
TEST_F(RaceEnd, AnEliminationWinLeavesTheRoundTwoRowAlone) {
  const data::LevelRow before = *f.game().tables.exl_level_data.Find(100, 2);
  f.rm().m_league = true;
  Begin(100, 1);
  f.rm().m_mode = 3;
  f.SetPlaces({{"Player", 1}, {"AI1", 2}, {"AI2", 3}});
  f.rm().RaceEnd();
  EXPECT_EQ(f.rm().m_winlose, true);
  EXPECT_EQ(f.game().playerdata.m_cuplevel[0], 2);
  EXPECT_EQ(f.game().tables.exl_level_data.Find(100, 2)->m_aiRoleList, before.m_aiRoleList);
}

// EndRank builds its list from different sources per mode: finished cars and then running cars in
// mode 1, surviving cars and then the knocked-out list in mode 3.
TEST_F(RaceEnd, EndRankOrders) {
  Begin(1, 1);
  f.rm().m_mode = 1;
  // Only the player has finished: it leads, then the others by their place.
  std::erase(f.rm().m_begincarlist, f.Handle("Player"));
  f.rm().m_endcarlist = {f.Handle("Player")};
  // The player is given the worst place on purpose: a plain sort by place would put it last, yet
  // having finished puts it ahead of AI2 in first.
  f.SetPlaces({{"Player", 6}, {"AI1", 5}, {"AI2", 1}, {"AI3", 4}, {"AI4", 2}, {"AI5", 3}});
  f.rm().EndRank();
  std::vector<std::string> names;
  for (auto car : f.rm().m_ranks)
    names.emplace_back(f.world().Name(car));
  EXPECT_EQ(names, (std::vector<std::string>{"Player", "AI2", "AI4", "AI5", "AI3", "AI1"}));

  // Elimination: survivors by place, then the last eliminated first. A car destroyed by
  // damage is in neither list and is not ranked.
  f.rm().m_mode = 3;
  f.game().carlist = {f.Handle("Player"), f.Handle("AI2"), f.Handle("AI3")};
  // The list is in the order of the knock-outs, so it is read backwards: AI1 went last and ranks
  // above AI5. AI4 is the car that is in neither list.
  f.rm().m_endcarlist = {f.Handle("AI5"), f.Handle("AI1")};
  f.SetPlaces({{"Player", 2}, {"AI2", 1}, {"AI3", 3}});
  f.rm().EndRank();
  names.clear();
  for (auto car : f.rm().m_ranks)
    names.emplace_back(f.world().Name(car));
  EXPECT_EQ(names, (std::vector<std::string>{"AI2", "Player", "AI3", "AI1", "AI5"}));

  // AI2 finished its laps before the last knock-out: it is in both lists, ranked once.
  f.rm().m_endcarlist = {f.Handle("AI5"), f.Handle("AI2"), f.Handle("AI1")};
  f.rm().EndRank();
  names.clear();
  for (auto car : f.rm().m_ranks)
    names.emplace_back(f.world().Name(car));
  EXPECT_EQ(names, (std::vector<std::string>{"AI2", "Player", "AI3", "AI1", "AI5"}));
}

TEST_F(RaceEnd, EndStarWalksTheTargetSlotsInOrder) {
  Begin(1, 1);  // targets: place 6, place 5, race time 110
  race::Car& player = f.Car("Player");
  struct Case {
    int place;
    double time;
    int stars;
  };
  // The walk stops at the first target missed. At place 6 in time 100 the first slot is met and
  // the second is not, so the result is 1 star although the time target of 110 would be met.
  for (const Case& c : std::vector<Case>{{5, 120, 2}, {7, 100, 0}, {3, 100, 3}, {6, 100, 1}}) {
    player.m_finalranking = c.place;
    player.m_racetime = c.time;
    EXPECT_EQ(f.rm().EndStar().stars, c.stars) << c.place << " " << c.time;
  }
  player.m_finalranking = 5;
  player.m_racetime = 120;
  // The slots are numbered from 1; the time of 120 misses the third target, which leaves 1 and 2.
  EXPECT_EQ(f.rm().EndStar().slots, (std::vector<int>{1, 2}));
  EXPECT_TRUE(f.game().log.Contains("target 6 110 5"));
  EXPECT_TRUE(f.game().log.Contains("star 2"));
}

TEST_F(RaceEnd, EndStarPlacesAndBestLap) {
  Begin(0, 0);  // targets: place 3, 2, 1
  race::Car& player = f.Car("Player");
  player.m_finalranking = 2;
  EXPECT_EQ(f.rm().EndStar().stars, 2);
  player.m_finalranking = 1;
  EXPECT_EQ(f.rm().EndStar().stars, 3);

  f.rm().SetMainLevel(1);
  f.rm().SetSecondaryLevel(3);  // targets: place 6, best lap 95, three nitros
  player.m_finalranking = 4;
  // The nitro target is already met, so a result of 1 star in the table below comes from the lap
  // target stopping the walk before the third slot.
  player.m_trophy[3] = 3;  // item_nos
  // Only finished laps count: no finished lap, or a running lap faster than the target,
  // meets no best-lap target.
  struct Case {
    int round;
    std::array<double, 3> laps;
    int stars;
  };
  // The round is the number of finished laps, and that many leading entries of the lap times are
  // compared. With round 1 and laps 96 and 40, the 40 is still running and 96 misses 95. In the
  // last row 95 equals the target and meets it.
  for (const Case& c : std::vector<Case>{{0, {0, 0, 0}, 1},
                                         {0, {50, 0, 0}, 1},
                                         {1, {96, 40, 0}, 1},
                                         {2, {96, 94, 0}, 3},
                                         {1, {94, 0, 0}, 3},
                                         {3, {96, 97, 95}, 3}}) {
    player.m_round = c.round;
    player.m_roundtime = c.laps;
    EXPECT_EQ(f.rm().EndStar().stars, c.stars) << c.round << " " << c.laps[0];
  }
}

TEST_F(RaceEnd, EveryRaceEndForgetsTheRivalsOfAnEarlierRace) {
  Begin(1, 1);
  // The old rivals are planted after Begin, so it must be RaceEnd that clears them, even in a mode
  // that records none. A role id of 0 marks an empty slot.
  f.rm().m_othercar = {race::OtherCar{5, 9}, race::OtherCar{5, 9}};
  f.rm().m_mode = 4;  // a duel records no rivals
  f.SetPlaces({{"Player", 1}, {"AI1", 2}});
  f.rm().RaceEnd();
  EXPECT_EQ(f.rm().m_winlose, true);
  EXPECT_EQ(f.rm().m_othercar[0].m_roleid, 0);
  EXPECT_EQ(f.rm().m_othercar[1].m_roleid, 0);
}

}  // namespace
