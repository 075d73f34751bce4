/*
 * Race tests that run a started race and check how cars react to damage, stuns, transforms, camera
 * switches, voice lines and banners. The fixture brings a race to its running state, then each
 * test calls car methods directly and steps frames where a timer or a moving bar has to advance.
 * Results are read from three sides: the car's own fields, the HUD and pages, and the lines
 * recorded by the bridge. The recorded lines are consumed as they are read, so a test empties the
 * record before the step it wants to observe.
 */
#include <gtest/gtest.h>

#include "race/pages/race_pages.hpp"
#include "race_fixture.hpp"

namespace {

using testing_support::RaceFixture;

class CarDamage : public ::testing::Test {
 protected:
  // The equipment is chosen before Start, and the damage tests count on the resulting maximum of
  // 60 HP. The AI switch keeps AI cars from using items by themselves, so the draws a test queues
  // are left for its own calls.
  void SetUp() override {
    f.game().Prop.m_extra_equips = 4;  // cheti_1, 20 HP
    ASSERT_TRUE(f.Start(1, 1));
    ASSERT_TRUE(f.UntilBegun());
    f.rm().m_aiatkstop = true;
  }
  // Searching backwards from position 0 can only match at the start of a line, so this is a
  // starts-with count.
  int Lines(std::string_view prefix) {
    int n = 0;
    for (const std::string& line : f.game().log.Lines())
      n += line.rfind(prefix, 0) == 0;
    return n;
  }
  RaceFixture f;
};

TEST_F(CarDamage, AMissileDrainsThePendantRaisedBar) {
  race::Car& player = f.Car("Player");
  EXPECT_EQ(player.m_maxhp, 60);
  // 60 - 25 leaves 35, so the target ratio becomes 35/60, about 0.583, at once. The displayed
  // ratio stays at 1 until frames run and ease it down.
  player.CarDamage(25);
  EXPECT_EQ(player.m_hp, 35);
  EXPECT_TRUE(player.m_injured);
  EXPECT_DOUBLE_EQ(player.m_tagratio, 35.0 / 60);
  EXPECT_EQ(player.m_nowratio, 1);
  f.Frames(6);
  EXPECT_LT(player.m_nowratio, 1);
  EXPECT_GT(player.m_nowratio, player.m_tagratio);
  f.Frames(60 * 10);
  EXPECT_NEAR(player.m_nowratio, player.m_tagratio, 1e-3);
  // A heal shows at once.
  player.CarDamage(-100);
  // The heal is capped at the maximum: 35 + 100 would be 135, but the car ends at 60.
  EXPECT_EQ(player.m_hp, 60);
  f.Frames(1);
  EXPECT_EQ(player.m_nowratio, 1);
}

TEST_F(CarDamage, ThePlayerAtZeroOpensTheReviveOnceAndARevivesRestoresFullHp) {
  race::Car& player = f.Car("Player");
  player.CarDamage(1000);
  EXPECT_EQ(player.m_hp, 0);
  EXPECT_TRUE(f.game().ui.IsOpen("revive"));
  EXPECT_EQ(f.game().pages.race.revive.m_player, f.Handle("Player"));
  EXPECT_TRUE(f.game().pages.race.battle.m_pause);
  EXPECT_TRUE(f.Model("Player").paused());
  EXPECT_TRUE(f.Model("Player").disqualified());
  // A baseline count of HP log lines; an unchanged count shows that the next hit was not even
  // logged, beyond leaving the HP alone.
  const int hits = Lines("hp ");
  player.CarDamage(10);
  EXPECT_EQ(Lines("hp "), hits);  // dropped while paused

  f.game().pages.race.battle.ResumeRace(race::Battle::Through::HudOnly);
  player.Revive();
  EXPECT_EQ(player.m_hp, 60);
  EXPECT_FALSE(f.Model("Player").disqualified());
}

TEST_F(CarDamage, ADestroyedAiCarIsCreditedOnceAndOnlyForThePlayersHit) {
  race::Car& ai1 = f.Car("AI1");
  const int kill_task = f.game().Task.Entry(8).stage;
  // The credit flag must be set before the hit, because the destruction is settled inside
  // CarDamage. AI2 below takes the same fatal hit with the flag false and adds no kill.
  ai1.Killedbyplayer(true);
  ai1.CarDamage(1000);
  EXPECT_EQ(f.Car("Player").TrophyCount("kill"), 1);
  EXPECT_EQ(f.game().Task.Entry(8).stage, kill_task + 1);
  EXPECT_TRUE(ai1.m_bRaceEnd);
  EXPECT_TRUE(f.Model("AI1").IsHidden());
  EXPECT_EQ(std::count(f.game().carlist.begin(), f.game().carlist.end(), f.Handle("AI1")), 0);
  // It stays among the cars still running for the ranking.
  EXPECT_EQ(std::count(f.rm().m_begincarlist.begin(), f.rm().m_begincarlist.end(), f.Handle("AI1")),
            1);
  // Hitting an already destroyed car must not add a second kill.
  ai1.CarDamage(1000);
  EXPECT_EQ(f.Car("Player").TrophyCount("kill"), 1);

  race::Car& ai2 = f.Car("AI2");
  ai2.Killedbyplayer(false);
  ai2.CarDamage(1000);
  EXPECT_EQ(f.Car("Player").TrophyCount("kill"), 1);
  // The symbol is built from the current list size, so the HUD has to follow each removal from
  // carlist.
  EXPECT_EQ(f.Hud("battle_top_bar.battle_num_cars").symbol,
            "battle_num_da" + std::to_string(f.game().carlist.size()));
}

TEST_F(CarDamage, TheDeveloperSwitchHoldsEveryCarAtOneHp) {
  // With the switch on, 1000 damage stops at 1 HP. Zero is never reached, so the revive page stays
  // closed.
  f.game().deblocking = true;
  for (const char* name : {"Player", "AI3"}) {
    f.Car(name).CarDamage(1000);
    EXPECT_EQ(f.Car(name).m_hp, 1) << name;
  }
  EXPECT_FALSE(f.game().ui.IsOpen("revive"));
}

TEST_F(CarDamage, DamageOutsideTheRunningHudIsDropped) {
  f.game().ui.Close(f.game().ui.GetPage("battle"));
  f.Car("AI1").CarDamage(10);
  EXPECT_EQ(f.Car("AI1").m_hp, f.Car("AI1").m_maxhp);
}

TEST_F(CarDamage, AStunLastsFourSecondsFromTheLatestHit) {
  race::Car& ai = f.Car("AI1");
  ai.Vertigo();
  EXPECT_TRUE(f.Model("AI1").stunned());
  f.Frames(120);
  ai.Vertigo();
  // 235 frames after the second hit is about 3.9 s, but 355 frames after the first, about 5.9 s. A
  // stun still running here proves the second hit restarted the time; ten more frames pass the 4 s
  // limit.
  f.Frames(60 * 4 - 5);
  EXPECT_TRUE(f.Model("AI1").stunned());
  f.Frames(10);
  EXPECT_FALSE(f.Model("AI1").stunned());
  EXPECT_EQ(ai.m_vertigotime, 0);
}

TEST_F(CarDamage, ATransformEndsARunningNitro) {
  race::Car& player = f.Car("Player");
  player.SetSpeedChange(3);
  f.bridge().record().TakeSinceMark();
  const auto shift = player.ShapeShift();
  ASSERT_TRUE(shift.has_value());
  const data::RoleRow& role = *f.game().tables.exl_role_data.FindById(player.m_roleid);
  // The returned pair holds the cool-down first and the transform's duration second.
  EXPECT_EQ(*shift, std::make_pair(role.trans_cd_time.At(1), role.trans_time.At(1)));
  EXPECT_FALSE(player.m_speedchange);
  EXPECT_TRUE(player.m_shapeshifting);
  EXPECT_EQ(player.m_shapeshift, 1);
  EXPECT_TRUE(f.Hud("shapeshifttime").visible);
  EXPECT_EQ(f.Hud("role_comic.role_comic_pic").symbol, role.t_ui);
  EXPECT_TRUE(f.bridge().record().ContainsSince(0, "message 1008 1.3 Player 0 0"));
  // An AI car's transform ending leaves the player's read-out alone.
  f.Car("AI1").ShapeShiftEnd();
  EXPECT_TRUE(f.Hud("shapeshifttime").visible);
  player.ShapeShiftEnd();
  EXPECT_FALSE(player.m_shapeshifting);
  EXPECT_FALSE(f.Hud("shapeshifttime").visible);
  // A car with m_reset set refuses to transform and returns an empty optional.
  player.m_reset = true;
  EXPECT_FALSE(player.ShapeShift().has_value());
}

TEST_F(CarDamage, CameraSwitchesInOneClockSecondUseTheQuickTransition) {
  race::Car& player = f.Car("Player");
  // The result is dropped on purpose: taking the lines leaves only later calls for the next take.
  f.bridge().record().TakeSinceMark();
  player.SetCamera(2);
  player.SetCamera(1);
  // Neither a reversing player nor an AI car may switch the camera, so these two calls add nothing
  // to the expected list.
  player.m_reverse = true;
  player.SetCamera(2);
  player.m_reverse = false;
  f.Car("AI1").SetCamera(2);
  std::vector<std::string> calls;
  for (const std::string& line : f.bridge().record().TakeSinceMark())
    if (line.rfind("camera ActiveProfile", 0) == 0) calls.push_back(line);
  // No frame runs between the calls, so both switches fall in the same clock second and the second
  // one ends in 3. The nitro test below gets 1 for the same profile, its switches being about 3 s
  // apart.
  EXPECT_EQ(calls, (std::vector<std::string>{"camera ActiveProfile GameCamera_acc 1",
                                             "camera ActiveProfile GameCamera 3"}));
}

TEST_F(CarDamage, ANitroTurnsTheBoostCameraOnAndOffThroughTheCarComponent) {
  auto cameras = [&] {
    std::vector<std::string> calls;
    for (const std::string& line : f.bridge().record().TakeSinceMark())
      if (line.rfind("camera ActiveProfile", 0) == 0) calls.push_back(line);
    return calls;
  };
  cameras();
  f.game().Prop.Count(3) = 1;
  ASSERT_TRUE(f.Car("Player").UseItem(3));
  f.Frames(1);
  EXPECT_EQ(cameras(), std::vector<std::string>{"camera ActiveProfile GameCamera_acc 1"});
  EXPECT_EQ(f.Car("Player").m_cameraid, 2);
  // Together with the frame above this makes 183 frames, just past the nitro's 3 s.
  f.Frames(60 * 3 + 2);
  EXPECT_EQ(cameras(), std::vector<std::string>{"camera ActiveProfile GameCamera 1"});
  EXPECT_EQ(f.Car("Player").m_cameraid, 1);
  // An AI car's nitro moves no camera.
  f.rm().m_aiatkstop = true;
  // A held item fires without depending on the random draw for free items.
  f.Car("AI1").AddItem(3);
  ASSERT_TRUE(f.Car("AI1").UseItem(3));
  f.Frames(2);
  EXPECT_TRUE(cameras().empty());
}

TEST_F(CarDamage, VoiceLinesForItemEvents) {
  f.game().musiclist.m_musicstart = true;
  race::Car& player = f.Car("Player");
  auto sounds = [&] {
    int n = 0;
    for (const std::string& line : f.bridge().record().TakeSinceMark())
      n += line.rfind("PlaySound", 0) == 0;
    return n;
  };
  sounds();
  player.PlayRoleSound(7);  // no draw: the transform shout always plays
  EXPECT_EQ(sounds(), 1);
  // The same draw of 0 silences sound 1 but plays sound 0 below, while 0.99 silences sound 0. One
  // draw is queued per call, since draws are served in order.
  f.bridge().QueueUniform(0);
  player.PlayRoleSound(1);
  EXPECT_EQ(sounds(), 0);
  f.bridge().QueueUniform(0);
  player.PlayRoleSound(0);
  EXPECT_EQ(sounds(), 1);
  f.bridge().QueueUniform(0.99);
  player.PlayRoleSound(0);
  EXPECT_EQ(sounds(), 0);
}

TEST_F(CarDamage, BannersShowAndTheImpactBannerCounts) {
  f.Car("Player").FontShow(7);
  EXPECT_EQ(f.Hud("font_show.font_show_text").symbol, "battle_text_7");
  EXPECT_EQ(f.Car("Player").TrophyCount("impact"), 1);
  f.Car("AI1").FontShow(7);
  EXPECT_EQ(f.Car("AI1").TrophyCount("impact"), 0);
  EXPECT_TRUE(f.Car("Player").m_roleanim);
  // 121 frames is just over 2 s, enough for the banner's animation flag to clear.
  f.Frames(121);
  EXPECT_FALSE(f.Car("Player").m_roleanim);
}

}  // namespace
