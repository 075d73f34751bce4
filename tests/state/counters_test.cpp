/*
 * Exercises the counted states of a game, such as energy, festival coins, race claims, daily tasks
 * and achievements, on a GameFixture that brings its own clock, log and bridge record. Tests set
 * public fields or load a SaveTable, call a method, then read back the fields, the log or a table
 * that Save filled. Saved keys and method arguments number entries from 1, while the vectors and
 * arrays behind them start at 0. A refused call must leave the state as it was.
 */
#include <gtest/gtest.h>

#include <set>

#include "support/game_fixture.hpp"

namespace {

using testing_support::GameFixture;

bool SavedSince(GameFixture& f, std::size_t mark) {
  return f.bridge().record().ContainsSince(mark, "Save");
}

TEST(TiredData, ConsumeRules) {
  GameFixture f;
  auto& e = f.game().TiredData;
  e.m_tired = 1;
  // The same mark serves both spends: the refused one is shown to record no save, so the save
  // found after the second must come from that spend.
  std::size_t mark = f.bridge().record().Lines().size();
  EXPECT_FALSE(e.Consume(2));
  EXPECT_EQ(e.m_tired, 1);
  EXPECT_EQ(e.m_time, 0);
  EXPECT_FALSE(SavedSince(f, mark));

  e.m_tired = 3;
  EXPECT_TRUE(e.Consume(2));
  EXPECT_EQ(e.m_tired, 1);
  EXPECT_EQ(e.m_time, f.clock().Now() + 600);
  EXPECT_TRUE(SavedSince(f, mark));

  const double due = e.m_time;
  f.clock().Advance(100);
  EXPECT_TRUE(e.Consume(1));
  EXPECT_EQ(e.m_time, due);  // a running regeneration is not moved
}

TEST(TiredData, AStoredTimeAtOrBelowZeroIsNoTimerAndTimesAreWholeSeconds) {
  GameFixture f;
  auto& e = f.game().TiredData;
  const double now = f.clock().Now();
  struct Case {
    double stored;
    double loaded;
  };
  // A timer is an end time in clock seconds, with 0 for none. The first three cases load as 0, and
  // now + 30.6 loses its fraction. Load puts the energy back to 5 in each round, so the spend has
  // enough.
  for (const Case& c : {Case{-600, 0}, Case{-0.5, 0}, Case{0, 0}, Case{now + 30.6, now + 30}}) {
    SCOPED_TRACE(c.stored);
    platform::SaveTable t;
    t.SetNumber("time", c.stored);
    t.SetNumber("tired", 5);
    e.Load(t);
    EXPECT_EQ(e.m_time, c.loaded);
    EXPECT_TRUE(e.Consume());
    // A spend with no timer running starts one on the clock's second.
    EXPECT_EQ(e.m_time, c.loaded == 0 ? now + 600 : c.loaded);
  }
  // The last case left its timer at now + 30, so it is cleared to let the next spend start one.
  // With the clock at now + 0.7 the end is now + 600, not now + 600.7.
  f.clock().Advance(0.7);
  e.m_time = 0;
  EXPECT_TRUE(e.Consume());
  EXPECT_EQ(e.m_time, now + 600);
}

TEST(TiredData, UnlimitedEnergyNeitherSpendsNorSaves) {
  GameFixture f;
  auto& e = f.game().TiredData;
  e.m_infinite = 1;
  e.m_tired = 2;
  const std::size_t mark = f.bridge().record().Lines().size();
  // Unlimited energy still compares the cost with m_tired: 2 of 2 passes without being deducted,
  // and 3 of 2 is refused below.
  EXPECT_TRUE(e.Consume(2));
  EXPECT_EQ(e.m_tired, 2);
  EXPECT_EQ(e.m_time, 0);
  EXPECT_FALSE(SavedSince(f, mark));
  EXPECT_FALSE(e.Consume(3));
}

TEST(Festival, SetCoinsExtendsAndRefusesOutsideIds) {
  GameFixture f;
  auto& fest = f.game().Festival;
  EXPECT_TRUE(fest.SetCoins(3, 5));
  EXPECT_EQ(fest.coins, (std::vector<int>{0, 0, 5}));
  EXPECT_TRUE(fest.SetCoins(2, 7));
  EXPECT_EQ(fest.coins, (std::vector<int>{0, 7, 5}));
  // Ids run from 1 to kMaxFestivals, which is 1000. The bound has to hold before the list grows,
  // or 1 << 30 would extend it to about a billion entries.
  EXPECT_FALSE(fest.SetCoins(0, 1));
  EXPECT_FALSE(fest.SetCoins(state::FestivalCoins::kMaxFestivals + 1, 1));
  EXPECT_FALSE(fest.SetCoins(1 << 30, 1));
  EXPECT_EQ(fest.coins.size(), 3u);
  EXPECT_TRUE(f.game().log.Contains("festival id 1001 refused"));
}

// The lists are never pruned: every entry a save holds is loaded and written back.
TEST(SavedLists, EveryStoredClaimAndCoinIsKept) {
  GameFixture f;
  platform::SaveTable t;
  t.SetNumber("festszie", 65);
  t.SetNumber("racesize", 65);
  for (int i = 1; i <= 65; ++i) {
    t.SetNumber(platform::Key("festcoin", i), i);
    t.SetText(platform::Key("racename", i), "race" + std::to_string(i));
  }
  f.game().Festival.Load(t);
  f.game().NetRace.Load(t);
  EXPECT_EQ(f.game().Festival.Coins(65), 65);
  EXPECT_TRUE(f.game().NetRace.HoldRace("race65"));
  platform::SaveTable saved;
  f.game().Festival.Save(saved);
  f.game().NetRace.Save(saved);
  EXPECT_EQ(saved.GetNumber("festszie"), 65);
  EXPECT_EQ(saved.GetNumber("festcoin65"), 65);
  EXPECT_EQ(saved.GetNumber("racesize"), 65);
  EXPECT_EQ(saved.GetText("racename65"), "race65");
}

TEST(SavedLists, AForgedCountLoadsWhatFitsAndRefusesTheRest) {
  GameFixture f;
  platform::SaveTable t;
  // The coin list takes its length from the count, cut to 1000, though only one coin key is
  // stored. The race list is cut to 10000 names: all 10001 keys are present, so the last one,
  // r10001, is the one refused.
  t.SetNumber("festszie", 1e9);
  t.SetNumber("festcoin1", 4);
  const std::size_t over = state::OnlineClaims::kMaxRaces + 1;
  t.SetNumber("racesize", static_cast<double>(over));
  for (std::size_t i = 1; i <= over; ++i)
    t.SetText(platform::Key("racename", static_cast<long long>(i)), "r" + std::to_string(i));
  f.game().Festival.Load(t);
  f.game().NetRace.Load(t);
  EXPECT_EQ(f.game().Festival.coins.size(),
            static_cast<std::size_t>(state::FestivalCoins::kMaxFestivals));
  EXPECT_EQ(f.game().Festival.Coins(1), 4);
  EXPECT_EQ(f.game().NetRace.racename.size(), state::OnlineClaims::kMaxRaces);
  EXPECT_TRUE(f.game().NetRace.HoldRace("r1"));
  EXPECT_FALSE(f.game().NetRace.HoldRace("r" + std::to_string(over)));
  EXPECT_TRUE(f.game().log.Contains(
      "save: festszie 1e+09 is more than the 1000 festivals kept, the rest refused"));
  EXPECT_TRUE(f.game().log.Contains("save: racesize 10001 is more than the 10000"));
  // A count that is no count at all loads nothing.
  platform::SaveTable bad;
  bad.SetNumber("racesize", -1);
  f.game().NetRace.Load(bad);
  // The refused count leaves the list alone: the 10000 names of the load before are still held,
  // not cleared.
  EXPECT_EQ(f.game().NetRace.racename.size(), state::OnlineClaims::kMaxRaces);
  EXPECT_TRUE(f.game().log.Contains("racesize out of range"));
}

TEST(SavedLists, BrokenKeysAreDropped) {
  GameFixture f;

  // Keys from a damaged file that are broken or too long are dropped; the others stay.
  platform::SaveTable keys;
  keys.SetNumber("racesize", 3);
  keys.SetText("racename1", "ok-1");
  keys.SetText("racename2", std::string(300, 'x'));
  keys.SetText("racename3", std::string("\xC3", 1));
  f.game().NetRace.Load(keys);
  EXPECT_EQ(f.game().NetRace.racename, (std::vector<std::string>{"ok-1"}));
}

TEST(NetRace, AddRaceHoldsOnceAndRefusesBrokenText) {
  GameFixture f;
  auto& n = f.game().NetRace;
  EXPECT_TRUE(n.AddRace("r1"));
  EXPECT_TRUE(n.AddRace("r1"));
  EXPECT_EQ(n.racename.size(), 1u);
  EXPECT_TRUE(n.HoldRace("r1"));
  EXPECT_FALSE(n.HoldRace("r2"));
  EXPECT_FALSE(n.AddRace(std::string("bad\xC3", 4)));
  EXPECT_FALSE(n.AddRace("\xED\xA0\x80"));  // a surrogate
  EXPECT_FALSE(n.AddRace(std::string(state::OnlineClaims::kMaxKeyLength + 1, 'k')));
  EXPECT_TRUE(n.AddRace(std::string(state::OnlineClaims::kMaxKeyLength, 'k')));
  EXPECT_EQ(n.racename.size(), 2u);
  n.racename.pop_back();
  platform::SaveTable t;
  n.Save(t);
  EXPECT_EQ(t.GetNumber("racesize"), 1);

  // Past the cap a new claim is refused with a log line; no old claim is forgotten, so no
  // old race can be claimed a second time.
  while (n.racename.size() < state::OnlineClaims::kMaxRaces)
    n.racename.push_back("race" + std::to_string(n.racename.size()));
  EXPECT_TRUE(n.HoldRace("r1"));
  EXPECT_FALSE(n.AddRace("race-new"));
  // The loop pushed race5 when the list held five names. A claim already held is accepted even at
  // the cap, so a full list still answers true for it.
  EXPECT_TRUE(n.AddRace("race5"));  // held already
  EXPECT_EQ(n.racename.size(), state::OnlineClaims::kMaxRaces);
  EXPECT_TRUE(f.game().log.Contains("race key refused: 10000 claims are held"));
}

// A stored count larger than the keys stored loads the keys that are there, no empty claim.
TEST(NetRace, ACountBeyondTheStoredKeysLoadsOnlyTheKeys) {
  GameFixture f;
  platform::SaveTable t;
  t.SetNumber("racesize", 3);
  t.SetText("racename1", "r1");
  t.SetText("racename3", "r3");
  f.game().NetRace.Load(t);
  // Names close up over the gap: r3 moves from stored place 3 to index 1, so a claim is known by
  // its text and not by its position.
  EXPECT_EQ(f.game().NetRace.racename, (std::vector<std::string>{"r1", "r3"}));
  EXPECT_FALSE(f.game().NetRace.HoldRace(""));
  EXPECT_TRUE(f.game().log.Contains("race key 2 is missing"));
}

TEST(Task, DrawGivesDistinctAscendingIdsNewToYesterday) {
  GameFixture f;
  auto& task = f.game().Task;
  for (unsigned long long seed = 1; seed <= 50; ++seed) {
    f.game().rng.Seed(seed);
    task.m_taskids = {1, 2, 3};
    task.Update();
    const auto& ids = task.m_taskids;
    EXPECT_LT(ids[0], ids[1]);
    EXPECT_LT(ids[1], ids[2]);
    for (int id : ids) {
      EXPECT_GE(id, 1);
      EXPECT_LE(id, 10);
    }
    // The first slot is drawn while yesterday's three still stand.
    const std::set<int> yesterday{1, 2, 3};
    // One new id is enough: {1, 2, 7} gives fresh = 1 and passes, while a redraw of {1, 2, 3}
    // gives 0 and fails.
    int fresh = 0;
    for (int id : ids)
      fresh += yesterday.count(id) == 0 ? 1 : 0;
    EXPECT_GE(fresh, 1);
  }
}

TEST(Task, DamagedSlotsAreSkippedAndRefilled) {
  GameFixture f;
  auto& task = f.game().Task;
  platform::SaveTable t;
  // Slot 1 is whole. Slot 2 has the id 0 and no stage, and slot 3 has the id 12, past the highest
  // id of 10, so both load as 0, the mark of an empty slot.
  t.SetNumber("id_1", 4);
  t.SetNumber("task_1", 2);
  t.SetNumber("id_2", 0);
  t.SetNumber("id_3", 12);
  t.SetNumber("task_3", 1);
  task.Load(t);
  EXPECT_EQ(task.m_taskids, (std::array<int, 3>{4, 0, 0}));
  EXPECT_EQ(task.Entry(4).stage, 2);
  task.FillEmptySlots();
  EXPECT_EQ(std::set<int>(task.m_taskids.begin(), task.m_taskids.end()).size(), 3u);
  EXPECT_NE(std::find(task.m_taskids.begin(), task.m_taskids.end(), 4), task.m_taskids.end());

  platform::SaveTable out;
  task.m_taskids = {3, 0, 8};
  task.Save(out);
  EXPECT_FALSE(out.Has("task_2"));
  EXPECT_TRUE(out.Has("task_3"));
}

TEST(Achievement, SetDataCountsOwnedCarsAndItemUses) {
  GameFixture f;
  auto& g = f.game();
  g.playerdata.m_cars[4] = 1;  // car 1 and car 5
  // Item uses reach their entries out of index order: the 3 at index 0 shows in entry 17, the 2 at
  // index 5 in entry 18 and the 5 at index 3 in entry 19. The stars set below add up to 3 + 1 = 4
  // in entry 7.
  g.Achievement.data.item = {3, 0, 0, 5, 0, 2};
  g.GameLevel.Find(1, 1)->star = 3;
  g.GameLevel.Find(100, 3)->star = 1;
  g.Achievement.SetData();
  EXPECT_EQ(g.Achievement.Entry(13).num, 2);
  EXPECT_EQ(g.Achievement.Entry(14).num, 2);
  EXPECT_EQ(g.Achievement.Entry(15).num, 1);
  EXPECT_EQ(g.Achievement.Entry(7).num, 4);
  EXPECT_EQ(g.Achievement.Entry(10).num, 1);
  EXPECT_EQ(g.Achievement.Entry(17).num, 3);
  EXPECT_EQ(g.Achievement.Entry(18).num, 2);
  EXPECT_EQ(g.Achievement.Entry(19).num, 5);
}

TEST(Challenge, CleanKeepsTheBankedGold) {
  GameFixture f;
  auto& c = f.game().Challenge;
  c.day = 7;
  c.stars = {3, 3, 3, 3, 3, 3, 3};
  c.gold = 900;
  c.Clean();
  EXPECT_EQ(c.day, 1);
  EXPECT_EQ(c.stars, (std::array<int, 7>{}));
  EXPECT_EQ(c.gold, 900);
}

}  // namespace
