/*
 * Runs the game on a headless host and checks start-up, VIP levels, the promotion gift list,
 * console rewards and channel switches. Tests feed the game through the bridge, with a shell
 * channel, phone values, promotion numbers or queued random draws, then call the game directly.
 * Results are read back from the game's own state, its open pages, its log and the bridge's record
 * of calls. Games are built afresh where a case must not inherit state, since levels, rewards and
 * start-up all depend on what happened before.
 */
#include <gtest/gtest.h>

#include <limits>

#include "race/pages/race_pages.hpp"
#include "support/game_fixture.hpp"
#include "ui/pages/shell_pages.hpp"

namespace {

using testing_support::GameFixture;

TEST(GameInit, RequestsTheSettingsAndOpensTheLogoOfTheChannel) {
  struct Case {
    const char* channel;
    const char* logo;
    const char* after;
  };
  const Case cases[] = {
      {"android_zevo", "zvbox", "android_zevo"},
      {"android_google", "zvbox", "android_zevo"},  // unknown: switched first
      {"wp8", "lqlogo", "wp8"},
      {"ios_zevo", "zvbox", "ios_zevo"},
  };
  for (const auto& c : cases) {
    // A started game turns a second GameInit away, so each channel needs a game of its own. The
    // channel must also be set before GameInit, which picks the logo from it.
    GameFixture f;
    f.bridge().SetShellChannel(c.channel);
    EXPECT_EQ(f.game().GameInit(), 1);
    EXPECT_TRUE(f.game().ui.IsOpen(c.logo)) << c.channel;
    EXPECT_EQ(f.game().ChannelName(), c.after);
    const auto& lines = f.bridge().record().Lines();
    std::vector<std::string> requests;
    for (const auto& l : lines)
      if (l.rfind("SystemRequest", 0) == 0) requests.push_back(l);
    // Comparing whole vectors fixes the order of the three requests as well as their number, so an
    // extra or repeated request fails too.
    EXPECT_EQ(requests, (std::vector<std::string>{"SystemRequest 107", "SystemRequest 105",
                                                  "SystemRequest 100"}));
  }
}

TEST(GameInit, SizesTheListsAndTheShellAnswersBetweenFrames) {
  GameFixture f;
  auto& g = f.game();
  f.bridge().phone_channel_num = "10000008";
  f.bridge().phone_channel_sub = "CMCC_MM";
  f.bridge().phone_sound = false;
  g.GameInit();
  EXPECT_EQ(g.ChannelNum, "");  // nothing answers inside the request
  // The answers queued by the requests arrive with this frame; its step of 0 keeps elapsed time
  // out of the result.
  f.host().Frame(0);
  EXPECT_EQ(g.ChannelNum, "10000008");
  EXPECT_EQ(g.ChannelSub, "CMCC_MM");
  EXPECT_EQ(g.musiclist.m_onsound, 0);
  EXPECT_EQ(g.playerdata.m_gift_data.size(), g.ShopRow().gift_key.size());
  EXPECT_EQ(g.TiredData.m_tired, g.VipRow().Level(0).max_life);
  EXPECT_EQ(g.GameLevel.GetLevelNum(), 78);
  // A second start-up from the shell changes nothing: progress made since stays.
  g.GameLevel.Find(1, 1)->star = 2;
  g.Task.m_taskids = {1, 2, 3};
  g.GameInit();
  EXPECT_EQ(g.playerdata.m_gift_data.size(), g.ShopRow().gift_key.size());
  EXPECT_EQ(g.GameLevel.Find(1, 1)->star, 2);
  EXPECT_EQ(g.Task.m_taskids, (std::array<int, 3>{1, 2, 3}));
  EXPECT_TRUE(g.log.Contains("game already started"));
}

// ProcessVip returns the number of levels gained, not the level. One point below the third
// threshold goes from 0 to 2 and returns 2; one point more goes from 2 to 3 and returns 1.
// Dropping the points to 0 returns 0 and leaves level 3 standing.
TEST(Vip, LevelFromPointsNeverGoesDown) {
  GameFixture f;
  auto& p = f.game().playerdata;
  const auto& thresholds = f.game().VipRow().vip_price;
  p.m_vipexp = thresholds[2] - 1;
  EXPECT_EQ(p.ProcessVip(), 2);
  EXPECT_EQ(p.m_vip, 2);
  p.m_vipexp += 1;
  EXPECT_EQ(p.ProcessVip(), 1);
  EXPECT_EQ(p.m_vip, 3);
  p.m_vipexp = 0;
  EXPECT_EQ(p.ProcessVip(), 0);
  EXPECT_EQ(p.m_vip, 3);
  const int before = p.m_vipexp;
  // The argument selects an amount from the channel's row, so the points grow by Exp(1) rather
  // than by the argument itself.
  p.VipExp(1);
  EXPECT_EQ(p.m_vipexp, before + f.game().VipRow().Exp(1));
}

// Just below each threshold of the channel's row, and at it.
TEST(Vip, LevelsOfEveryChannelFromItsThresholds) {
  for (const char* channel : {"android_zevo", "ios_zevo", "android_xiaomi", "wp8"}) {
    GameFixture probe;
    probe.bridge().SetShellChannel(channel);
    const auto prices = probe.game().VipRow().vip_price;
    // The ends of the range: no points is level 0, and a million points stop at level 5.
    std::vector<std::pair<int, int>> points_level{{0, 0}, {1000000, 5}};
    for (std::size_t i = 0; i < prices.size(); ++i) {
      // Thresholds count from 0 and levels from 1, so for i = 0 one point less than prices[0] is
      // still level 0 and prices[0] itself is level 1.
      points_level.emplace_back(prices[i] - 1, static_cast<int>(i));
      points_level.emplace_back(prices[i], static_cast<int>(i + 1));
    }
    for (const auto& [points, level] : points_level) {
      // The level never falls, so a game reused after the million-point pair would stay at 5 and
      // fail the lower pairs.
      GameFixture f;
      f.bridge().SetShellChannel(channel);
      auto& p = f.game().playerdata;
      p.m_vipexp = points;
      EXPECT_EQ(p.ProcessVip(), level) << channel << " " << points;
      EXPECT_EQ(p.m_vip, level) << channel << " " << points;
    }
  }
}

// The value is read as four places for entries 0 to 3, with everything from the thousands up in
// the first. 305 is 0, 3, 0, 5: a zero leaves its entry alone, so only entries 1 and 3 change. The
// log counts the places from 1, hence "giftid 2 3" for entry 1.
TEST(SetShopGiftNet, DigitsReplaceEntriesOfTheEndMenuList) {
  GameFixture f;
  auto& g = f.game();
  const auto before = g.ShopRow().dialog.end_menu;
  ASSERT_GE(before.size(), 4u);
  g.SetShopGiftNet();  // no promotion value: nothing changes
  EXPECT_EQ(g.ShopRow().dialog.end_menu, before);
  f.bridge().promotions[{"android_zevo_", "netgift"}] = 305;
  g.SetShopGiftNet();
  auto expected = before;
  expected[1] = 3;
  expected[3] = 5;
  EXPECT_EQ(g.ShopRow().dialog.end_menu, expected);
  EXPECT_TRUE(g.log.Contains("giftid 2 3"));
  // A digit that names no gift index of the row is refused; the others still apply.
  f.bridge().promotions[{"android_zevo_", "netgift"}] = 99001;
  // 99001 splits into 99, 0, 0, 1. Entry 0 refuses 99, entry 1 keeps the 3 from the call before,
  // and entry 3 becomes 1.
  g.SetShopGiftNet();
  expected[3] = 1;
  EXPECT_EQ(g.ShopRow().dialog.end_menu, expected);
  EXPECT_TRUE(g.log.Contains("giftid 1 refused: 99"));
  // Infinity has no integer value to split into digits, so the list must come through unchanged.
  f.bridge().promotions[{"android_zevo_", "netgift"}] = std::numeric_limits<double>::infinity();
  g.SetShopGiftNet();
  EXPECT_EQ(g.ShopRow().dialog.end_menu, expected);
}

TEST(OnConsole, GoldCrystalAndVideoRewards) {
  GameFixture f;
  auto& g = f.game();
  g.OnConsole("gold", 200);
  EXPECT_EQ(g.playerdata.m_gold, 350);
  EXPECT_TRUE(g.ui.IsOpen("pop_get"));
  EXPECT_EQ(g.pages.shell.pop_get.kind, "gold");
  EXPECT_EQ(g.pages.shell.pop_get.amount, 200);
  EXPECT_TRUE(f.bridge().record().Contains("Save"));

  const int gold = g.playerdata.m_gold;
  g.OnConsole("Video", 0);  // no video type yet: nothing
  g.OnConsole("unknown", 5);
  EXPECT_EQ(g.playerdata.m_gold, gold);

  g.VideoType = "freeCrystal";
  // The queued draw decides the prize: 0.95 falls in the crystal share and pays 2, while 0.2
  // further down pays 500 gold.
  f.bridge().QueueUniform(0.95);
  g.OnConsole("Video", 0);
  EXPECT_EQ(g.playerdata.m_crystal, 2);
  EXPECT_EQ(g.pages.shell.pop_get.kind, "crystal");
  // The video paid; the same callback again pays nothing.
  EXPECT_FALSE(g.VideoType.has_value());
  g.OnConsole("Video", 0);
  EXPECT_EQ(g.playerdata.m_crystal, 2);
  g.VideoType = "freeCrystal";
  f.bridge().QueueUniform(0.2);
  g.OnConsole("Video", 0);
  EXPECT_EQ(g.playerdata.m_gold, gold + 500);
}

TEST(OnConsole, ARevivingVideoActsOnlyWhileTheRevivePageIsOpen) {
  GameFixture f;
  auto& g = f.game();
  const int transforms = g.Prop.Count(6);
  g.VideoType = "revive";
  g.OnConsole("Video", 0);
  EXPECT_EQ(g.Prop.Count(6), transforms);
  // The type is kept while the page is closed, so the callback has not used up the revive.
  EXPECT_EQ(g.VideoType, "revive");
  g.ui.OpenDialog("revive");
  g.pages.race.revive.Event_Vedio(platform::FromCode{1});
  g.OnConsole("Video", 0);
  // The first callback grants one item 6 and closes the page, so this repeat must add nothing.
  g.OnConsole("Video", 0);
  EXPECT_EQ(g.Prop.Count(6), transforms + 1);
  EXPECT_FALSE(g.ui.IsOpen("revive"));
  EXPECT_EQ(g.playerdata.m_gold, 150);
}

TEST(OnConsole, HostileAmountsChangeNothingOrStopAtTheLimit) {
  GameFixture f;
  auto& g = f.game();
  for (double bad :
       {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1e12}) {
    g.OnConsole("gold", bad);
    g.OnConsole("crystal", bad);
  }
  EXPECT_EQ(g.playerdata.m_gold, 150);
  EXPECT_EQ(g.playerdata.m_crystal, 0);
  EXPECT_FALSE(f.bridge().record().Contains("Save"));
  // Each 1e9 fits an int and is accepted, unlike 1e12 above. Two of them give 2000000150, and the
  // third would pass the int limit, so the sum stops there instead of wrapping.
  for (int i = 0; i < 3; ++i)
    g.OnConsole("gold", 1e9);
  EXPECT_EQ(g.playerdata.m_gold, std::numeric_limits<int>::max());
}

TEST(OnConsole, AboutNineInTenVideosPayGold) {
  GameFixture f;
  auto& g = f.game();
  for (int i = 0; i < 1000; ++i) {
    // Paying clears the type, so it has to be set again for each video.
    g.VideoType = "freeCrystal";
    g.OnConsole("Video", 0);
  }
  const int gold_videos = (g.playerdata.m_gold - 150) / 500;
  // With a 0.9 chance, 1000 videos average 900 gold ones with a deviation of about 9.5, so these
  // bounds lie some four deviations out and chance alone rarely breaks them.
  EXPECT_GT(gold_videos, 860);
  EXPECT_LT(gold_videos, 940);
  EXPECT_EQ(g.playerdata.m_crystal, 2 * (1000 - gold_videos));
}

TEST(Game, CtrlByChannelReadsTheUiSystemsChannel) {
  GameFixture f;
  using state::ChannelSwitch;
  f.bridge().SetShellChannel("ios_en");
  EXPECT_TRUE(f.game().CtrlByChannel(ChannelSwitch::ctrl_ad));
  // A channel passed in overrides the shell's: the same switch is on for ios_en and off here.
  EXPECT_FALSE(f.game().CtrlByChannel(ChannelSwitch::ctrl_ad, "android_zevo"));
  EXPECT_TRUE(f.game().CtrlByChannel(ChannelSwitch::ctrl_lorquin_init, "wp8"));
}

// A switch the table lacks would read as on everywhere; every switch of the game must be there.
TEST(Game, TheChannelTableHoldsEverySwitch) {
  GameFixture f;
  // The cast relies on the names standing in enum order from 0; a switch added to the names is
  // then covered without touching this test.
  for (std::size_t i = 0; i < state::kChannelSwitchNames.size(); ++i) {
    const auto s = static_cast<state::ChannelSwitch>(i);
    EXPECT_EQ(f.game().CtrlByChannel(s, "no_such_channel"),
              s == state::ChannelSwitch::ctrl_lorquin_init)
        << state::SwitchName(s);
  }
}

}  // namespace
