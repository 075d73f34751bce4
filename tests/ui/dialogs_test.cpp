// The small dialogs driven as the title page and the hub open them: the agreement's
// ends, the tip table, the rating's one-time reward per channel and the player
// information's figures from what the shell reports.
#include <gtest/gtest.h>

#include <string>

#include "game.hpp"
#include "support/ui_fixture.hpp"
#include "ui/pages/shell_pages.hpp"

namespace {

class Dialogs : public testing_support::UiTest {
 protected:
  std::string Text(const std::string& path) { return Node(path).text; }
  std::string Symbol(const std::string& path) { return Node(path).symbol; }
};

TEST_F(Dialogs, TheAgreementStopsAtBothEndsAndOnlyCodeReachesNextOnTheLastPage) {
  ui().OpenDialog("agreement");
  EXPECT_FALSE(Node("agreement.btn_pre_agreement").IsInputEnabled());
  ui::Agreement& page = game().pages.shell.agreement;
  for (int i = 1; i < ui::kAgreementPages + 3; ++i)
    page.Event_Next(platform::FromCode{});
  EXPECT_EQ(Text("agreement.st_page_agreement"), "18/18");
  EXPECT_EQ(Symbol("agreement.st_agreement"), "usertext18");
  EXPECT_FALSE(Node("agreement.btn_next_agreement").IsInputEnabled());
  const std::size_t sounds = PlayedSounds();
  page.Event_Next(platform::FromCode{});
  EXPECT_EQ(PlayedSounds(), sounds + 1);  // still sounds, stays on the last page
  EXPECT_EQ(page.m_index, ui::kAgreementPages);
  Tap("agreement.btn_close_agreement");
  ui().OpenDialog("agreement");
  EXPECT_EQ(Text("agreement.st_page_agreement"), "1/18");
}

TEST_F(Dialogs, ATipShowsItsKeyAndAnUnknownTipLeavesThePrompt) {
  ui::HelpPage& help = game().pages.shell.helppage;
  help.SetPage(7);  // before the prompt was found: kept, nothing shown
  EXPECT_EQ(help.m_pageid, 7);
  help.ShowTip(7, true);
  EXPECT_EQ(Symbol("help_page.help_prompt"), "map_lv_max_star_gift_1");
  help.SetPage(99);
  EXPECT_EQ(help.m_pageid, 99);
  EXPECT_EQ(Symbol("help_page.help_prompt"), "map_lv_max_star_gift_1");
  EXPECT_TRUE(game().log.Contains("help_page tip 99 (no such tip)"));
  // The back key is swallowed: the page beneath never hears it.
  ui().KeyUp(27);
  EXPECT_TRUE(ui().IsOpen("help_page"));
  for (const char* button : {"help_page.btn_close_help", "help_page.btn_enter_help"}) {
    help.ShowTip(1, false);
    Tap(button);
    EXPECT_FALSE(ui().IsOpen("help_page")) << button;
  }
}

TEST_F(Dialogs, RatingPaysTenCrystalsOnceAndOnlyOnItsChannels) {
  struct Case {
    const char* channel;
    int crystals;
  };
  for (const Case c : {Case{"wp8", 10}, Case{"android_zevo", 0}}) {
    bridge().SetShellChannel(c.channel);
    game().playerdata.m_evaluate = 0;
    game().playerdata.m_crystal = 5;
    ui().OpenDialog("rate_pop");
    Mark();
    Tap("rate_pop.btn_enter_rp");
    Tap("rate_pop.btn_enter_rp");
    EXPECT_EQ(Calls("SystemRequest 1").size(), 2u) << c.channel;
    EXPECT_EQ(game().playerdata.m_crystal, 5 + c.crystals) << c.channel;
    EXPECT_EQ(Calls("Save").size(), c.crystals > 0 ? 1u : 0u) << c.channel;
    EXPECT_TRUE(ui().IsOpen("rate_pop"));
    Tap("rate_pop.btn_cancel_rp");
    EXPECT_FALSE(ui().IsOpen("rate_pop"));
  }
}

TEST_F(Dialogs, ThePlayerInformationShowsTheShellsIdentityCleanedAndTheFigures) {
  struct Case {
    std::string name;
    double id;
    std::string shown_name, shown_id;
  };
  const std::string long_name(200, 'a');
  for (const Case& c :
       {Case{"Mira", 0, "Mira", "-----"}, Case{"Ren\xff\x01", 41207, "Ren", "41207"},
        Case{long_name, 7, std::string(ui::kMaxShownName, 'a'), "7"}}) {
    bridge().SetIdentity(c.name, c.id);
    ui().OpenWindow("playerinfo");
    EXPECT_EQ(Text("playerinfo.name_pi"), c.shown_name);
    EXPECT_EQ(Text("playerinfo.playerid"), c.shown_id);
    Tap("playerinfo.btn_close_playerinfo");
  }
  // Every car owned shows 100%; no level with stars shows 0%.
  game().playerdata.m_cars.assign(game().playerdata.m_cars.size(), 1);
  ui().OpenWindow("playerinfo");
  EXPECT_EQ(Text("playerinfo.car_pi"), "100%");
  EXPECT_EQ(Text("playerinfo.level_pi"), "0%");
  // A rename reaches the open page; with the page closed it does nothing.
  bridge().SetIdentity("Juno", 7);
  game().OnConsole("OnModifyName", 0);
  EXPECT_EQ(Text("playerinfo.name_pi"), "Juno");
  Tap("playerinfo.btn_close_playerinfo");
  bridge().SetIdentity("Later", 7);
  game().OnConsole("OnModifyName", 0);
  EXPECT_EQ(Text("playerinfo.name_pi"), "Juno");
}

TEST_F(Dialogs, TheBannerLeavesTheBackKeyToThePageBeneath) {
  testing_support::RecordingPage below;
  below.key_answer = 1;
  Layout("below", R"({"name": "below", "kind": "page", "behaviour": "below_page"})");
  game().behaviours.AddObject("below_page", below);
  ui().OpenWindow("below");
  ui().OpenWindow("adbanner");
  ui().KeyUp(27);
  EXPECT_EQ(below.keys, std::vector<int>{27});
  EXPECT_TRUE(ui().IsOpen("adbanner"));
}

}  // namespace
