// The wait page and the prize wheel as the engine drives them: frames and opens.

#include <gtest/gtest.h>

#include <fstream>

#include "career/career_pages.hpp"
#include "career/online/online_links.hpp"
#include "game.hpp"
#include "support/game_fixture.hpp"
#include "ui/controls/button.hpp"
#include "ui/controls/dial.hpp"
#include "ui/pages/shell_pages.hpp"

namespace {

using testing_support::GameFixture;

// The race list in the top bar, with a race info request the service never answers.
void OpenListUnanswered(GameFixture& f) {
  // The answer mode must be set before the page opens, because opening map_net is what sends the
  // request.
  host::AnswerMode never;
  never.what = host::AnswerMode::What::kNever;
  f.bridge().online.SetMode(host::OnlineKind::kRaceInfo, never);
  f.game().pages.shell.topbar.Open();
  f.game().pages.shell.topbar.ShowPage("map_net");
}

// At the default step 30 frames are one second, so 30 * 7 reads as seven seconds.
void Frames(GameFixture& f, int n, double dt = 1.0 / 30) {
  for (int i = 0; i < n; ++i)
    f.host().Frame(dt);
}

// The service answers from the scenarios' online world.
void UseTestWorld(GameFixture& f) {
  std::ifstream world(std::string(KART_SOURCE_DIR) + "/tests/scenarios/online/world.json");
  f.bridge().online.SetWorld(platform::NetValue::parse(world));
}

// The race page of an ended race, reached from the race list as a player does.
void OpenEndedRace(GameFixture& f) {
  ui::Topbar& topbar = f.game().pages.shell.topbar;
  topbar.Open();
  topbar.ShowPage("map_net");
  Frames(f, 2);
  topbar.ShowPage("race_page_net");
  f.game().pages.career.race_page_net.SetRaceKey("cup_over");
  Frames(f, 2);
}

TEST(NetWaiting, GivesUpAfterEightSecondsAndOpeningAgainRestartsIt) {
  GameFixture f;
  Game& game = f.game();
  OpenListUnanswered(f);
  Frames(f, 30 * 7);
  auto& waiting = game.pages.career.net_waiting;
  // Seven seconds before and seven after make fourteen in all, so the page would be gone by the
  // check below if opening it again did not restart the eight seconds. Two more seconds then pass
  // the limit.
  waiting.Open(game.pages.career.map_net);  // the time starts over
  Frames(f, 30 * 7);
  EXPECT_TRUE(game.ui.IsOpen("net_waiting"));
  EXPECT_FALSE(game.log.Contains("tip 8"));
  Frames(f, 30 * 2);
  EXPECT_FALSE(game.ui.IsOpen("net_waiting"));
  EXPECT_FALSE(game.ui.IsOpen("map_net"));  // its NoNetData steps back
  EXPECT_TRUE(game.log.Contains("tip 8 net_info_failed"));
}

TEST(NetWaiting, AnAskerClosedEarlyEndsTheWaitWithNoTip) {
  GameFixture f;
  Game& game = f.game();
  OpenListUnanswered(f);
  Frames(f, 2);
  game.ui.Close(game.ui.GetPage("map_net"));
  Frames(f, 2);
  EXPECT_FALSE(game.ui.IsOpen("net_waiting"));
  // Ten seconds go well past the limit, so a timer left running by the closed wait would show its
  // tip here.
  Frames(f, 30 * 10);
  EXPECT_FALSE(game.log.Contains("tip 8"));
}

TEST(OnlineStart, ARaceThatCannotStartLeavesTheTopBarAndHubOpen) {
  GameFixture f;
  Game& game = f.game();
  game.playerdata.m_tutorial_level.assign(6, 1);
  game.pages.shell.topbar.Open();
  ASSERT_TRUE(game.ui.IsOpen("main_page"));
  // With both levels at 9 the start fails. That has to be found out before any page is closed or
  // the loading page opens, or the player would have no page to return to.
  game.race_manager.SetMainLevel(9);
  game.race_manager.SetSecondaryLevel(9);
  career::StartRace(game);
  EXPECT_TRUE(game.ui.IsOpen("topbar"));
  EXPECT_TRUE(game.ui.IsOpen("main_page"));
  EXPECT_FALSE(game.ui.IsOpen("loading"));
}

TEST(Dial, ASpinEndsExactlyAtItsOffsetAndBadTuningTakesItsDefault) {
  GameFixture f;
  Game& game = f.game();
  game.ui.OpenWindow("festival_net");
  game.ui.Close(game.ui.GetPage("net_waiting"));
  host::UiNode* node = f.host().ui().FindByPath("festival_net.dial_net");
  ASSERT_NE(node, nullptr);
  auto* dial = platform::BehaviourAs<ui::Dial>(node);
  ASSERT_NE(dial, nullptr);
  for (const double bad_speed : {0.0, -1.0}) {
    ASSERT_TRUE(node->SetProperty("minspeed", bad_speed));
    f.bridge().QueueUniform(0);  // three turns
    dial->AnimStart(3.0 / 8);
    EXPECT_DOUBLE_EQ(dial->target, 3.375);
    EXPECT_DOUBLE_EQ(dial->speed, 0.5);
    int frames = 0;
    while (dial->GetAnimStart() && frames < 30 * 60) {
      f.host().Frame(1.0 / 30);
      ++frames;
      if (dial->GetAnimStart()) {
        EXPECT_LE(dial->speed, 1.0 + 1e-9);
      }
    }
    EXPECT_FALSE(dial->GetAnimStart());
    EXPECT_GT(frames, 30 * 3);  // at most a turn a second
    ASSERT_NE(node->Animation(), nullptr);
    EXPECT_DOUBLE_EQ(node->Animation()->time / node->Animation()->duration, 3.0 / 8);
  }
}

// A save past the old cap of 64 claims: every stored claim still counts, so the ended race
// claimed 65th pays no second time, and the festival's coins stored 65th list are there.
TEST(OnlineClaims, ASaveWithManyClaimsAndCoinsKeepsEveryOne) {
  GameFixture f;
  Game& game = f.game();
  UseTestWorld(f);
  platform::SaveTable t;
  t.SetNumber("tutorial1", 1);
  t.SetNumber("racesize", 65);
  for (int i = 1; i < 65; ++i)
    t.SetText(platform::Key("racename", i), "old" + std::to_string(i));
  t.SetText("racename65", "cup_over");
  t.SetNumber("festszie", 65);
  t.SetNumber("festcoin2", 40);
  game.Load(t);
  const int crystal = game.playerdata.m_crystal;
  OpenEndedRace(f);
  EXPECT_EQ(game.pages.career.race_page_net.Event_GetReward(platform::FromCode{}), 0);
  EXPECT_EQ(game.playerdata.m_crystal, crystal);
  EXPECT_FALSE(game.ui.IsOpen("item_get_net"));

  game.pages.shell.topbar.ShowPage("festival_net");
  game.pages.career.festival_net.SetRaceKey("sweets");
  Frames(f, 2);
  host::UiNode* hold = f.host().ui().FindByPath("festival_net.coin_hold");
  ASSERT_NE(hold, nullptr);
  EXPECT_EQ(hold->text, "40");
  platform::SaveTable saved;
  game.playerdata.Save(saved);
  EXPECT_EQ(saved.GetNumber("racesize"), 65);
  EXPECT_EQ(saved.GetText("racename65"), "cup_over");
  EXPECT_EQ(saved.GetNumber("festszie"), 65);
  EXPECT_EQ(saved.GetNumber("festcoin2"), 40);
}

// At the bound a new claim is refused aloud and pays nothing; no held claim is dropped.
TEST(OnlineClaims, AClaimPastTheBoundIsRefusedWithATip) {
  GameFixture f;
  Game& game = f.game();
  UseTestWorld(f);
  auto& claims = game.NetRace.racename;
  while (claims.size() < state::OnlineClaims::kMaxRaces)
    claims.push_back("old" + std::to_string(claims.size()));
  const int crystal = game.playerdata.m_crystal;
  OpenEndedRace(f);
  EXPECT_EQ(game.pages.career.race_page_net.Event_GetReward(platform::FromCode{}), 0);
  EXPECT_EQ(game.playerdata.m_crystal, crystal);
  EXPECT_TRUE(game.log.Contains("tip 9 net_reward_get_failed"));
  auto* claim = platform::BehaviourAs<ui::Button>(
      f.host().ui().FindByPath("race_page_net.race_page_net_body.btn_getreward"));
  ASSERT_NE(claim, nullptr);
  EXPECT_FALSE(claim->GetEnable());
  EXPECT_EQ(claims.size(), state::OnlineClaims::kMaxRaces);
}

}  // namespace
