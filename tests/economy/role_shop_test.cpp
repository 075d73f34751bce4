// The racer shop on its own layout in the top bar: racer levels and their prices, the
// top level, the preview's timers over frames, and the order of the showcase's calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/shop_pages.hpp"
#include "game.hpp"
#include "support/ui_fixture.hpp"
#include "ui/pages/shell_pages.hpp"

namespace {

// Browses, buys and previews racers through simulated taps and frames, then compares player data,
// node contents and the recorded showcase calls. Open stores the racer's id before it shows the
// page, since the shop starts on that racer, and it reuses a top bar that is already open. The
// preview and idle cases follow one order: Mark, act, then read the calls made since. Buying,
// leaving and starting a trial each store the racer differently, so the cases check the race
// manager, the player data and ROLE_SHOP_ID separately.
class RoleShopTest : public testing_support::UiTest {
 protected:
  RoleShopTest() {
    bridge().SetShellChannel("android_zevo");
    game().pages.shop.shop.InitAttribute();
  }
  economy::RoleShop& shop() { return game().pages.shop.role_shop; }
  void Open(int role = 1) {
    game().ROLE_SHOP_ID = role;
    ui::Topbar& topbar = game().pages.shell.topbar;
    if (!topbar.IsOpen()) topbar.Open();
    topbar.ShowPage("role");
  }
  // Racer ids start at 1 and the list at 0; a level of 0 means the racer is not owned.
  int& Level(int role) { return game().playerdata.m_roles[static_cast<std::size_t>(role - 1)]; }
  bool Shows(const std::string& path) { return Node(path).IsVisible(); }
  // The showcase's calls since the last Mark.
  std::vector<std::string> Showcase() { return Calls("showcase "); }
};

TEST_F(RoleShopTest, EachStepOfRacerOneCostsItsListEntryInGoldOrElseCrystals) {
  Open(1);
  struct Step {
    int level;  // before the step
    const char* price;
    const char* icon;
  };
  const Step steps[] = {{1, "100", "img_gold"}, {2, "150", "img_gold"}, {3, "225", "img_gold"},
                        {4, "338", "img_gold"}, {5, "507", "img_gold"}, {6, "6", "img_cry"},
                        {7, "8", "img_cry"},    {8, "10", "img_cry"},   {9, "12", "img_cry"}};
  for (const Step& s : steps) {
    SCOPED_TRACE("level " + std::to_string(s.level));
    // The purse is refilled for each step, so one price never affects the next: step 1 leaves 900
    // gold, step 6 leaves 14 crystals.
    game().playerdata.m_gold = 1000;
    game().playerdata.m_crystal = 20;
    // Each purchase raises the level the next row expects, so a mismatch has to stop the test
    // here.
    ASSERT_EQ(Level(1), s.level);
    EXPECT_EQ(Node("role.role_price").text, s.price);
    EXPECT_EQ(Node("role.img_price_role").symbol, s.icon);
    EXPECT_EQ(Node("role.role_levelnum").symbol, "role_num_" + std::to_string(s.level));
    Tap("role.btn_role_buy");
    const bool gold = std::string(s.icon) == "img_gold";
    EXPECT_EQ(game().playerdata.m_gold, gold ? 1000 - std::stoi(s.price) : 1000);
    EXPECT_EQ(game().playerdata.m_crystal, gold ? 20 : 20 - std::stoi(s.price));
  }
  // Level 10: nothing left to buy, the next values gone, the maximum shown.
  EXPECT_EQ(Level(1), 10);
  for (const char* hidden : {"role.btn_role_buy", "role.role_price", "role.img_price_role",
                             "role.role_levelnum", "role.role_time_next", "role.arrow_gold"})
    EXPECT_FALSE(Shows(hidden)) << hidden;
  EXPECT_TRUE(Shows("role.role_max"));
  EXPECT_EQ(Node("role.role_time_now").text, "14");
  const int gold = game().playerdata.m_gold, crystal = game().playerdata.m_crystal;
  // The button is hidden, so the handler is called directly; with 1000 gold and 8 crystals in hand
  // it must still spend nothing.
  EXPECT_EQ(shop().Event_Buy(platform::FromCode{}), 0);
  EXPECT_EQ(Level(1), 10);
  EXPECT_EQ(game().playerdata.m_gold, gold);
  EXPECT_EQ(game().playerdata.m_crystal, crystal);
}

TEST_F(RoleShopTest, AShortPurseOpensTheShopAndKeepsTheRacerForTheReturn) {
  game().playerdata.m_crystal = 499;
  Open(1);
  Tap("role.btn_role_3");
  Tap("role.btn_role_buy");
  EXPECT_EQ(Level(3), 0);
  // The page was opened for racer 1; the failed purchase stores the browsed racer 3 for the
  // return.
  EXPECT_EQ(game().ROLE_SHOP_ID, 3);
  EXPECT_TRUE(ui().IsOpen("shop"));
  EXPECT_EQ(game().pages.shop.shop.m_pageid, 1);
}

TEST_F(RoleShopTest, BuyingSelectsTheRacerAndBackAlsoStoresIt) {
  game().playerdata.m_gold = 3000;
  Open(2);
  EXPECT_TRUE(Shows("role.btn_role_gift"));
  Tap("role.btn_role_buy");
  EXPECT_EQ(Level(2), 1);
  EXPECT_EQ(game().race_manager.PlayerRoleId(), 2);
  // Buying changes the race manager at once, but the player data keeps racer 1 until back is
  // tapped.
  EXPECT_EQ(game().playerdata.m_roleid, 1);
  EXPECT_FALSE(Shows("role.btn_role_gift"));
  Tap("role.btn_back");
  EXPECT_EQ(game().playerdata.m_roleid, 2);
  EXPECT_EQ(game().ROLE_SHOP_ID, 2);
  // Back from a racer not owned leaves the owned one chosen.
  Open(5);
  Tap("role.btn_role_4");
  Tap("role.btn_back");
  EXPECT_EQ(game().playerdata.m_roleid, 2);
  EXPECT_EQ(game().race_manager.PlayerRoleId(), 2);
  // Racer 4 is not owned, so back stores nothing: the id is still the 5 that Open set.
  EXPECT_EQ(game().ROLE_SHOP_ID, 5);
}

TEST_F(RoleShopTest, TheShowcaseGetsTheModelThenTheCameraOnOpeningAndTheCameraOnClosing) {
  game().pages.shell.topbar.Open();
  Mark();
  Open(1);
  // After the hub's own calls as it closes.
  const std::vector<std::string> calls = Showcase();
  // Fewer than four calls would put the start of the range below before the list's beginning.
  ASSERT_GE(calls.size(), 4U);
  EXPECT_EQ(std::vector<std::string>(calls.end() - 4, calls.end()),
            (std::vector<std::string>{"showcase Show true",
                                      "showcase SetMode obj/pavlek/pavlek_zs.zc 0.2 1",
                                      "showcase HideModel false", "showcase MoveCamera"}));
  Mark();
  game().pages.shell.topbar.ShowPage("main_page");
  EXPECT_EQ(Showcase().front(), "showcase MoveCamera");
}

// The frame counts bracket a delay of about 0.6 seconds: at 1/60 the 36th frame shows the model,
// at 0.25 the third, and a single frame of 1.0 covers the wait at once.
struct PreviewCase {
  double dt;
  int frames_before;  // frames that leave the transformed model pending
};

TEST_F(RoleShopTest, TheTransformedModelShowsAfterItsDelayWithLargeAndSmallFrames) {
  const PreviewCase cases[] = {{1.0 / 60, 35}, {1.0 / 30, 17}, {0.25, 2}, {1.0, 0}};
  Open(2);
  for (const PreviewCase& c : cases) {
    SCOPED_TRACE("dt " + std::to_string(c.dt));
    // The case before leaves the transformed model on; switching back ahead of Mark keeps those
    // calls out of the comparison.
    if (shop().m_mode_type) Tap("role.btn_show_shape");
    Mark();
    Tap("role.btn_show_shape");
    EXPECT_EQ(Showcase(),
              (std::vector<std::string>{"showcase ChangeEffect 1.3", "showcase HideModel true"}));
    Mark();
    Frames(c.frames_before, c.dt);
    EXPECT_TRUE(Showcase().empty());
    Frames(1, c.dt);
    EXPECT_EQ(Showcase(),
              (std::vector<std::string>{"showcase SetMode obj/selvamir/selvamir_zs.zc 0.2 1",
                                        "showcase HideModel false"}));
  }
}

TEST_F(RoleShopTest, TheIdleAnimationSwitchesEveryFiveSecondsAndWaitsForAPendingModel) {
  Open(1);
  Mark();
  // At 30 frames a second the switch falls near frame 150; checking 149 and 151 leaves room for
  // rounding in the summed time.
  Frames(149);
  EXPECT_TRUE(Showcase().empty());
  Frames(2);
  EXPECT_EQ(Showcase(), (std::vector<std::string>{"showcase SetModelAnim anim_id 1"}));
  Mark();
  Frames(151);
  EXPECT_EQ(Showcase(), (std::vector<std::string>{"showcase SetModelAnim anim_id 0"}));
  // While the transformed model waits (18 frames) the idle timer stands still.
  Tap("role.btn_show_shape");
  // Of these 20 frames 18 are spent waiting, so about 2 count; 140 more stay short of 150, while
  // an unpaused timer would have reached 160.
  Frames(20);
  Mark();
  Frames(140);
  EXPECT_TRUE(Calls("showcase SetModelAnim").empty());
  Frames(10);
  EXPECT_EQ(Calls("showcase SetModelAnim"),
            (std::vector<std::string>{"showcase SetModelAnim anim_id 1"}));
}

TEST_F(RoleShopTest, TheNextOverlaysBackKeyStartsTheTrialAsNextDoes) {
  Open(1);
  shop().SetNext(true);
  ASSERT_TRUE(ui().IsOpen("next"));
  Tap("role.btn_role_5");
  // Racer 5 is not bought here, yet unlike a plain back the trial stores it in all three places.
  ui().KeyUp(27);
  EXPECT_FALSE(ui().IsOpen("role"));
  EXPECT_FALSE(ui().IsOpen("next"));
  EXPECT_EQ(game().race_manager.PlayerRoleId(), 5);
  EXPECT_EQ(game().playerdata.m_roleid, 5);
  EXPECT_EQ(game().ROLE_SHOP_ID, 5);
  EXPECT_EQ(game().race_manager.m_main_level, 200);
  EXPECT_EQ(game().race_manager.m_secondary_level, 8);
  EXPECT_FALSE(Calls("StartLoading").empty());
}

TEST_F(RoleShopTest, AGiftPackBoughtWhileTheShopIsOpenShowsTheRacerItGave) {
  Open(2);
  ASSERT_EQ(Node("role.font_btn").symbol, "goumai");
  // The answer is scripted before IAPBuy asks for it, and one frame runs before the result is
  // read.
  bridge().payment().ScriptPurchase(host::PaymentService::Answer::kOk, 0);
  game().pages.shop.shop.IAPBuy(16);  // gift pack 9: racer 2
  Frames(1);
  EXPECT_EQ(Level(2), 1);
  EXPECT_EQ(Node("role.font_btn").symbol, "shengji");
  EXPECT_TRUE(Shows("role.role_time_next"));
}

}  // namespace
