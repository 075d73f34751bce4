#include <gtest/gtest.h>

#include <cmath>

#include "race/pages/race_pages.hpp"
#include "race_fixture.hpp"

namespace {

using testing_support::RaceFixture;

// The uniform draw that makes RandomInt(1, 10) give n.
double Draw10(int n) {
  return (n - 1) / 9.0;
}

class CarItems : public ::testing::Test {
 protected:
  void Begin(int main, int secondary) {
    ASSERT_TRUE(f.Start(main, secondary));
    ASSERT_TRUE(f.UntilBegun());
    // No AI car draws on its own; the tests call the car behaviour directly.
    f.rm().m_aiatkstop = true;
  }
  void Queue(std::initializer_list<double> draws) {
    for (double r : draws)
      f.bridge().QueueUniform(r);
  }
  RaceFixture f;
};

TEST_F(CarItems, FreeItemsFollowTheRatioAndTheProfile) {
  Begin(1, 1);
  race::Car& ai = f.Car("AI1");
  host::CarModel& model = f.Model("AI1");
  ai.m_aiid = 1;  // weights 0.5, 0.2, 0.2, 0.1, 0, 0
  ai.m_airatio = 0.5;
  ai.m_aiAttackSelf = 1;
  struct Case {
    int ratio_draw, item_draw;
    bool shield, nitro;
  };
  for (const Case& c : std::vector<Case>{
           {6, 10, false, false}, {5, 10, true, false}, {5, 8, false, true}, {5, 9, false, true}}) {
    model.Shield(0);
    model.SetSpeedUpRatio(1);
    // The ratio draw, then (when it passes) the item draw and the voice-line draw.
    Queue({Draw10(c.ratio_draw)});
    if (c.ratio_draw <= 5) Queue({Draw10(c.item_draw), 0.9});
    ai.UseItem(3);
    EXPECT_EQ(model.shield_time() > 0, c.shield) << c.ratio_draw << " " << c.item_draw;
    EXPECT_EQ(model.speed_up_ratio() > 1, c.nitro) << c.ratio_draw << " " << c.item_draw;
  }
  // Profile ai_0 never draws anything.
  ai.m_aiid = 0;
  model.Shield(0);
  Queue({Draw10(1), Draw10(10)});
  EXPECT_FALSE(ai.UseItem(4));
  EXPECT_EQ(model.shield_time(), 0);
}

TEST_F(CarItems, AnAiCarThatMayNotAttackSelfFiresOnlyWhileThePlayerIsAhead) {
  Begin(1, 1);
  race::Car& ai = f.Car("AI1");
  ai.m_aiid = 1;
  ai.m_airatio = 1;
  ai.m_aiAttackSelf = 0;
  f.SetPlaces({{"AI1", 2}});
  f.game().pages.race.battle.m_playerranknum = 3;
  const std::size_t before = f.world().Projectiles().size();
  Queue({Draw10(1), Draw10(1), 0.9});
  EXPECT_FALSE(ai.UseItem(1));
  EXPECT_EQ(f.world().Projectiles().size(), before);
  f.game().pages.race.battle.m_playerranknum = 1;
  Queue({Draw10(1), Draw10(1), 0.9});
  EXPECT_TRUE(ai.UseItem(1));
  EXPECT_EQ(f.world().Projectiles().size(), before + 1);
}

TEST_F(CarItems, HeldItemsFireEvenOnlineButFreeItemsNever) {
  Begin(1, 1);
  race::Car& ai = f.Car("AI2");
  ai.m_aiid = 3;
  ai.m_airatio = 1;
  f.rm().m_netrace = true;
  ai.AddItem(4);
  EXPECT_EQ(ai.m_item.at("guard"), 1);
  EXPECT_TRUE(ai.UseItem(4));
  EXPECT_EQ(ai.m_item.at("guard"), 0);
  Queue({0, 0});
  EXPECT_FALSE(ai.UseItem(4));
  // A refused fire keeps the held item.
  ai.AddItem(4);
  f.Model("AI2").RefuseFire(1);
  EXPECT_FALSE(ai.UseItem(4));
  EXPECT_EQ(ai.m_item.at("guard"), 1);
}

TEST_F(CarItems, TheCoolDownIsDrawnAnewEveryFrame) {
  Begin(1, 1);
  race::Car& ai = f.Car("AI1");
  ai.m_aicd = 8;
  ai.m_airatio = 0;  // the item use itself never fires anything
  for (const auto& [draw, due] : std::vector<std::pair<double, int>>{{0.0, 8}, {0.5, 9}}) {
    ai.m_itemCD = 0;
    for (int second = 1; second <= due; ++second) {
      Queue({draw});
      if (second == due) Queue({0, 0});  // the item id, then the free item's ratio draw
      ai.AiItemCD(1);
      EXPECT_EQ(ai.m_itemCD, second == due ? 0 : second) << draw << " " << second;
    }
  }
}

TEST_F(CarItems, NitrosStackIntoOneBoostAndCountTheirTotal) {
  Begin(3, 5);  // star_nos_n 5
  race::Car& player = f.Car("Player");
  f.game().Prop.Count(3) = 2;
  const int nitro_task = f.game().Task.Entry(4).stage;
  // Two nitros 2 s apart, 3 s each, fired through the car component.
  ASSERT_TRUE(player.UseItem(3));
  EXPECT_EQ(player.TrophyCount("item_nos"), 0);
  EXPECT_EQ(f.Model("Player").speed_up_ratio(), 1.5);
  f.Frames(120);
  ASSERT_TRUE(player.UseItem(3));
  EXPECT_EQ(player.TrophyCount("item_nos"), 6);
  EXPECT_EQ(f.game().Task.Entry(4).stage, nitro_task + 2);
  EXPECT_EQ(f.game().Achievement.data.item[2], 2);
  f.bridge().record().TakeSinceMark();
  f.Frames(60 * 4 - 2);
  EXPECT_TRUE(player.m_speedchange);
  EXPECT_EQ(f.Hud("nostime.nostime_text").text.back(), 's');
  EXPECT_TRUE(f.Hud("nostime").visible);
  f.Frames(3);
  EXPECT_FALSE(player.m_speedchange);
  EXPECT_EQ(player.m_recovertime, 0);
  EXPECT_FALSE(f.Hud("nostime").visible);
  EXPECT_TRUE(f.bridge().record().ContainsSince(0, "message 1008 1.3 Player 0 0"));
  EXPECT_EQ(f.Model("Player").speed_up_ratio(), 1);
}

TEST_F(CarItems, TheComboTrophyCountsUsesWithinThreeClockSeconds) {
  Begin(4, 3);  // star_item_n 3 of the water bomb
  race::Car& player = f.Car("Player");
  f.game().Prop.Count(2) = 5;
  EXPECT_TRUE(player.UseItem(2));
  EXPECT_EQ(player.TrophyCount("c_item"), 0);  // the first use has no use before it
  f.clock().Advance(2);
  EXPECT_TRUE(player.UseItem(2));
  EXPECT_EQ(player.TrophyCount("c_item"), 1);
  f.clock().Advance(4);
  EXPECT_TRUE(player.UseItem(2));
  EXPECT_EQ(player.TrophyCount("c_item"), 1);
  EXPECT_EQ(f.game().Prop.Count(2), 2);
  // The achievements count each item the player fired.
  EXPECT_EQ(f.game().Achievement.data.item[1], 3);
}

TEST_F(CarItems, DriftMarksCountFromTheLevelsLength) {
  Begin(4, 3);  // star_drift 4
  race::Car& player = f.Car("Player");
  host::CarModel& model = f.Model("Player");
  for (const auto& [seconds, counted] :
       std::vector<std::pair<double, double>>{{1.5, 0}, {4.5, 4.5}}) {
    model.SetDrifting(true);
    player.Imprint(seconds);
    model.SetDrifting(false);
    player.Imprint(0.01);
    EXPECT_EQ(player.m_imprinttime, 0);
    EXPECT_EQ(player.TrophyCount("drift"), counted) << seconds;
  }
}

TEST_F(CarItems, TheAutomaticShieldIsThePlayersOnly) {
  Begin(1, 1);
  f.game().Prop.Count(4) = 1;
  // An AI car targeted: the player's stock stays.
  f.Car("AI1").FontShow(5);
  EXPECT_EQ(f.game().Prop.Count(4), 1);
  EXPECT_FALSE(f.Hud("autosafe").visible);
  // The extra item is used before the stock.
  f.game().pages.race.battle.m_extraitemid = 4;
  f.Car("Player").FontShow(5);
  EXPECT_EQ(f.game().pages.race.battle.m_extraitemid, 0);
  EXPECT_EQ(f.game().Prop.Count(4), 1);
  // A refused shield shows no notice and keeps the stock.
  f.Model("Player").RefuseFire(1);
  f.Car("Player").FontShow(5);
  EXPECT_FALSE(f.Hud("autosafe").visible);
  EXPECT_EQ(f.game().Prop.Count(4), 1);
  f.Car("Player").FontShow(5);
  EXPECT_TRUE(f.Hud("autosafe").visible);
  EXPECT_EQ(f.game().Prop.Count(4), 0);
  EXPECT_GT(f.Model("Player").shield_time(), 0);
  EXPECT_TRUE(f.Hud("sighting_device").visible);
}

TEST_F(CarItems, TaskCodesAdvanceTheirTasksUpToTheirCounts) {
  Begin(1, 1);
  race::Car& player = f.Car("Player");
  const std::vector<std::pair<int, int>> codes = {{0, 8}, {1, 9}, {2, 7}, {4, 4}, {6, 10}};
  for (const auto& [code, task] : codes) {
    const int count = f.game().tables.exl_task_data.Row(task)->count;
    f.game().Task.Entry(task).stage = count - 1;
    player.Task(code);
    player.Task(code);
    EXPECT_EQ(f.game().Task.Entry(task).stage, count) << code;
  }
  f.game().Task.Entry(5).stage = 0;
  player.Task(5);
  player.Task(3);
  f.Car("AI1").Task(0);
  EXPECT_EQ(f.game().Task.Entry(5).stage, 0);
}

// The shell's draws are served in order, so a per-frame draw can be pinned: only AI1 draws
// its cool-down threshold each frame once the other AI cars are hidden and every car stands.
TEST_F(CarItems, TheCoolDownRunsThroughFramesOnPinnedDraws) {
  Begin(1, 1);
  f.rm().m_aiatkstop = false;
  race::Car& ai = f.Car("AI1");
  host::CarModel& model = f.Model("AI1");
  for (platform::EntityHandle car : f.rm().m_constcarlist) {
    host::CarModel& m = *f.world().CarModelOf(car);
    m.Pause(true);
    if (car != ai.m_object && !m.IsPlayer()) m.HideModel(true);
  }
  ai.m_aicd = 8;
  ai.m_airatio = 0;  // a due cool-down without a held item fires nothing
  constexpr double kStep = 0.25;
  // Threshold draws of 0 keep it at 8 s, of 0.5 at 9 s; then the item id and the ratio draw.
  for (const auto& [draw, frames] : std::vector<std::pair<double, int>>{{0.0, 32}, {0.5, 36}}) {
    ai.m_itemCD = 0;
    for (int i = 0; i < frames; ++i)
      Queue({draw});
    Queue({0, 0});
    f.Frames(frames - 1, kStep);
    EXPECT_EQ(ai.m_itemCD, (frames - 1) * kStep) << draw;
    f.Frames(1, kStep);
    EXPECT_EQ(ai.m_itemCD, 0) << draw;
  }
  // A water bomb taken from a box fires when the cool-down draws its id, even online.
  f.rm().m_netrace = true;
  ai.AddItem(2);
  ai.m_itemCD = 0;
  for (int i = 0; i < 32; ++i)
    Queue({0.0});
  Queue({0.2});  // RandomInt(1, 6) gives 2
  f.Frames(31, kStep);
  model.Pause(false);
  f.Frames(1, kStep);
  EXPECT_EQ(ai.m_item.at("bubble"), 0);
  EXPECT_EQ(model.fired(2), 1);
}

// The combo trophy compares whole clock seconds: 3.9 s apart can count, 3.1 s apart can fail.
TEST_F(CarItems, TheComboTrophyReadsTheClockThroughFrames) {
  Begin(4, 3);  // star_item_n 3 of the water bomb
  race::Car& player = f.Car("Player");
  f.game().Prop.Count(2) = 10;
  f.game().Prop.Count(3) = 10;
  constexpr double kStep = 1.0 / 32;
  // Runs frames until the clock is just past a fraction of its second.
  auto past = [&](double fraction) {
    for (int i = 0; i < 64; ++i) {
      const double now = f.clock().Now(), frac = now - std::floor(now);
      if (frac >= fraction && frac < fraction + kStep) return;
      f.Frames(1, kStep);
    }
    FAIL() << "the clock never reached " << fraction;
  };
  past(0.05);
  ASSERT_TRUE(player.UseItem(2));
  EXPECT_EQ(player.TrophyCount("c_item"), 0);
  f.Frames(125, kStep);  // 3.9 s later, three clock seconds on
  ASSERT_TRUE(player.UseItem(2));
  EXPECT_EQ(player.TrophyCount("c_item"), 1);
  f.Frames(99, kStep);  // 3.1 s later, four clock seconds on
  ASSERT_TRUE(player.UseItem(2));
  EXPECT_EQ(player.TrophyCount("c_item"), 1);
  // Any item use starts the three seconds; only the level's item counts.
  f.Frames(200, kStep);
  ASSERT_TRUE(player.UseItem(3));
  f.Frames(32, kStep);
  ASSERT_TRUE(player.UseItem(2));
  EXPECT_EQ(player.TrophyCount("c_item"), 2);
  ASSERT_TRUE(player.UseItem(3));
  EXPECT_EQ(player.TrophyCount("c_item"), 2);
}

// The drift counter adds the marks the car component reports, each of at least star_drift.
TEST_F(CarItems, DriftMarksOfARaceCountFromTheLevelsLength) {
  Begin(2, 4);  // star_drift 3
  race::Car& player = f.Car("Player");
  const host::CarModel& model = f.Model("Player");
  double mark = 0, expected = 0;
  int long_marks = 0, short_marks = 0;
  for (int i = 0; i < 60 * 300 && !player.m_bRaceEnd; ++i) {
    f.Frames(1);
    if (model.IsDrifting()) {
      mark += RaceFixture::kDt;
      continue;
    }
    if (mark == 0) continue;
    if (mark >= 3) {
      expected += mark;
      ++long_marks;
    } else {
      ++short_marks;
    }
    mark = 0;
  }
  EXPECT_GT(long_marks, 0);
  EXPECT_GT(short_marks, 0);
  EXPECT_DOUBLE_EQ(player.TrophyCount("drift"), expected);
}

// An item box the player's car drives through hands its item to the HUD's draw, which makes it
// the extra item; the extra item fires without touching the stock.
TEST_F(CarItems, ThePlayersBoxItemBecomesTheExtraItemAndFiresWithoutTheStock) {
  Begin(1, 1);
  race::Battle& battle = f.game().pages.race.battle;
  // The AI cars stand aside, so that the boxes are there when the player's car comes.
  for (platform::EntityHandle car : f.rm().m_constcarlist)
    if (car != f.Handle("Player")) f.world().CarModelOf(car)->HideModel(true);
  for (int i = 0; i < 60 * 60 && battle.m_extraitemid == 0; ++i)
    f.Frames(1);
  const int item = battle.m_extraitemid;
  ASSERT_GE(item, 1);
  ASSERT_LE(item, 5);
  const int stock = f.game().Prop.Count(item);
  // Refused while the draw plays; held and usable once it has ended.
  EXPECT_EQ(battle.Event_UseExtraItem(platform::FromCode{}), 0);
  EXPECT_EQ(battle.m_extraitemid, item);
  for (int i = 0; i < 60 * 3 && battle.m_randomitemainm; ++i)
    f.Frames(1);
  ASSERT_FALSE(battle.m_randomitemainm);
  EXPECT_FALSE(f.Hud("battle_bottom_right.randomeffect").visible);
  EXPECT_EQ(battle.Event_UseExtraItem(platform::FromCode{}), 1);
  EXPECT_EQ(battle.m_extraitemid, 0);
  EXPECT_EQ(f.game().Prop.Count(item), stock);
  EXPECT_EQ(f.Model("Player").fired(item), 1);
  // A closed HUD draws nothing.
  f.game().ui.Close(f.game().ui.GetPage("battle"));
  f.Car("Player").RandonItem(3);
  EXPECT_EQ(battle.m_extraitemid, 0);
}

// While the shell has the race paused no car or entity timer runs and nothing fires; the
// resume ends the pauses asked of the cars meanwhile.
TEST_F(CarItems, NothingRunsWhileTheShellPausesTheRace) {
  Begin(1, 1);
  f.rm().m_aiatkstop = false;
  race::Car& player = f.Car("Player");
  race::Car& ai = f.Car("AI1");
  player.SetSpeedChange(3);
  f.Frames(30);
  const double boost = player.m_speedchangetime, cool_down = ai.m_itemCD;
  const double race_time = player.m_racetime;
  f.bridge().Pause();
  f.Frames(1);
  f.Model("Player").Pause(true);  // as the pause page asks of every car
  f.Frames(60 * 10);
  EXPECT_EQ(player.m_speedchangetime, boost);
  EXPECT_EQ(ai.m_itemCD, cool_down);
  EXPECT_EQ(player.m_racetime, race_time);
  f.game().Prop.Count(1) = 1;
  EXPECT_FALSE(player.UseItem(1));
  EXPECT_EQ(f.game().Prop.Count(1), 1);
  f.bridge().Resume();
  f.Frames(1);
  EXPECT_FALSE(f.Model("Player").paused());
  EXPECT_GT(player.m_speedchangetime, boost);
  EXPECT_TRUE(player.UseItem(1));
}

}  // namespace

namespace {

TEST(CarCoins, CoinsAddUpPerCarAndOnlyThePlayersCountTowardsTheTrophy) {
  RaceFixture f;
  ASSERT_TRUE(f.Start(1, 1));
  ASSERT_TRUE(f.UntilBegun());
  race::Car& player = f.Car("Player");
  player.Achieve(2);
  player.Trophy(11);
  player.Achieve(1);
  player.Trophy(11);
  f.Car("AI1").Achieve(5);
  f.Car("AI1").Trophy(11);
  EXPECT_EQ(player.m_gold, 3);
  EXPECT_EQ(player.TrophyCount("gold"), 2);
  EXPECT_EQ(f.Car("AI1").m_gold, 5);
  EXPECT_EQ(f.Car("AI1").TrophyCount("gold"), 0);
  // Ids outside 1..11 count nothing.
  player.Trophy(0);
  player.Trophy(12);
  double total = 0;
  for (double t : player.m_trophy)
    total += t;
  EXPECT_EQ(total, 2);
}

}  // namespace
