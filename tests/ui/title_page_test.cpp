/*
 * Opens the title page on different channels and checks its layout, its start, its exit and the
 * page or shell request behind each button. The channel, the channel number and the remote values
 * are set before the opening, because the page reads them then. Where the promotion check runs,
 * the start stays refused until some frames have passed. Tests that need untouched player data
 * build a new GameFixture for each case, while those about saves use the shared fixture and
 * restart it. Results are read from the open pages, the player data and the bridge's recorded
 * calls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "economy/shop_pages.hpp"
#include "support/ui_fixture.hpp"
#include "ui/pages/mainbox.hpp"
#include "ui/pages/rating_reward.hpp"
#include "ui/pages/shell_pages.hpp"

namespace {

class TitlePage : public testing_support::UiTest {
 protected:
  ui::MainBox& title() { return game().pages.shell.mainbox; }
  // The channel has to be set before the window opens. Mark() comes between the two, so that
  // Calls() covers just this opening.
  void Open(const std::string& channel) {
    bridge().SetShellChannel(channel);
    Mark();
    ui().OpenWindow("mainbox");
  }
  bool Shown(const std::string& control) { return Node("mainbox." + control).visible; }
  bool Enabled(const std::string& control) { return Node("mainbox." + control).input; }
  // A save of the current state, as an earlier run left it.
  void StoreSave() {
    game().bridge.Save();
    game().playerdata.m_havesave = 0;
  }
};

TEST_F(TitlePage, EachOpeningLaysOutWhatTheChannelAllows) {
  struct Case {
    const char* channel;
    const char* channel_num;
    std::vector<std::string> shown, hidden;
    bool ad;
  };
  // The channel number counts as well as the channel: 10000000 turns btn_about and btn_moregame on
  // for android_zevo, but on ios btn_about stays hidden with the same number.
  const Case cases[] = {
      {"android_zevo",
       "",
       {"btn_promotion", "btn_enter_exit", "btn_callcenter", "logo_di_1"},
       {"btn_about", "btn_moregame", "btn_restored", "btn_enter_rate", "btn_enter_exchange",
        "btn_luckdraw"},
       false},
      {"android_zevo", "10000000", {"btn_about", "btn_moregame"}, {}, false},
      {"wp8",
       "",
       {"btn_moregame", "btn_enter_exit", "btn_enter_rate"},
       {"btn_about", "btn_promotion", "btn_restored", "btn_callcenter", "logo_di_1"},
       true},
      {"ios",
       "10000000",
       {"btn_moregame", "btn_restored", "btn_enter_rate"},
       {"btn_about", "btn_enter_exit", "btn_promotion", "btn_callcenter", "logo_di_1"},
       true},
      {"ios_zevo",
       "",
       {"btn_promotion", "btn_restored", "logo_di_1"},
       {"btn_about", "btn_moregame", "btn_enter_exit", "btn_callcenter", "btn_enter_rate"},
       false},
  };
  for (const Case& c : cases) {
    game().ChannelNum = c.channel_num;
    Open(c.channel);
    for (const auto& name : c.shown)
      EXPECT_TRUE(Shown(name)) << c.channel << " " << c.channel_num << " " << name;
    for (const auto& name : c.hidden)
      EXPECT_FALSE(Shown(name)) << c.channel << " " << c.channel_num << " " << name;
    EXPECT_FALSE(Enabled("btn_promotion")) << c.channel;  // until the check enables it
    EXPECT_EQ(Calls("EnableAd"),
              std::vector<std::string>{c.ad ? "EnableAd true" : "EnableAd false"});
    // The comparison is of the whole list, so the order of the three requests is fixed too.
    EXPECT_EQ(
        Calls("SystemRequest"),
        (std::vector<std::string>{"SystemRequest 23", "SystemRequest 20", "SystemRequest 202"}));
    EXPECT_EQ(Calls("PlayMusic"), std::vector<std::string>{"PlayMusic audio/music_title.ogg true"});
    EXPECT_EQ(Calls("PlaySound"), std::vector<std::string>{"PlaySound audio/dov/title.ogg false"});
    // One opening both shows and hides the showcase, in this order.
    EXPECT_EQ(Calls("showcase"),
              (std::vector<std::string>{"showcase Show true", "showcase Show false"}));
    ui().Close(*ui().LoadedPage("mainbox"));
    Frames(10);  // a pending promotion check does not run while the page is closed
  }
}

TEST_F(TitlePage, ThePayingPlayerGetsNoInterstitialAndTheReleaseStateGatesExchangeAndBadge) {
  struct Case {
    double release_state;
    bool exchange, badge;
  };
  const Case cases[] = {
      {1, true, true},
      {0, false, false},
      {-2, false, false},
      {std::numeric_limits<double>::quiet_NaN(), false, false},
      {std::numeric_limits<double>::infinity(), false, false},
  };
  // A value above zero makes this a paying player, for whom request 20 must be missing from the
  // list checked below; the other two requests stay.
  game().playerdata.m_vipexp = 6;
  for (const Case& c : cases) {
    // The remote state arrives as a double, so negative, not-a-number and infinite values have to
    // be handled. Just the 1 among these cases turns the exchange and the badge on.
    bridge().promotions[{"release", "state"}] = c.release_state;
    Open("wp8");
    EXPECT_EQ(Shown("btn_enter_exchange"), c.exchange) << c.release_state;
    EXPECT_EQ(Shown("btn_enter_rate.rate_cry"), c.badge) << c.release_state;
    EXPECT_EQ(Calls("SystemRequest"),
              (std::vector<std::string>{"SystemRequest 23", "SystemRequest 202"}));
    ui().Close(*ui().LoadedPage("mainbox"));
  }
}

TEST_F(TitlePage, TheStartWaitsForThePromotionCheckWhichOpensTheNoticeOncePerRun) {
  bridge().have_promotion = true;
  Open("android_zevo");
  // While the check is pending the start is refused on both ways in: the call from code answers 0
  // and the tap leaves the page open.
  EXPECT_EQ(title().Event_GameStart(platform::FromCode{}), 0);
  Tap("mainbox.btn_startgame");
  EXPECT_TRUE(ui().IsOpen("mainbox"));
  // Seven frames are enough for the check to run, after which m_net_time is back at 0.
  Frames(7);
  EXPECT_DOUBLE_EQ(title().m_net_time, 0);
  EXPECT_TRUE(Enabled("btn_promotion"));
  EXPECT_EQ(Node("mainbox.btn_promotion").animation.name, "ani_foucushd");
  EXPECT_TRUE(Node("mainbox.btn_promotion").animation.loop);
  EXPECT_TRUE(ui().IsOpen("promotion_net"));
  EXPECT_TRUE(game().log.Contains("giftids"));  // the remote end-menu gift list was read
  // Closed by hand, so that finding it closed after the reopening means that the page did not open
  // it again.
  ui().Close(*ui().LoadedPage("promotion_net"));

  // Reopened: the button is re-enabled, the notice stays closed.
  ui().Close(*ui().LoadedPage("mainbox"));
  Open("android_zevo");
  // Each opening disables the button again and waits for its own check, even though an earlier one
  // found a promotion.
  EXPECT_FALSE(Enabled("btn_promotion"));
  Frames(7);
  EXPECT_TRUE(Enabled("btn_promotion"));
  EXPECT_FALSE(ui().IsOpen("promotion_net"));

  // No promotion: disabled after the check; the start then proceeds.
  bridge().have_promotion = false;
  ui().Close(*ui().LoadedPage("mainbox"));
  Open("android_zevo");
  Frames(7);
  EXPECT_FALSE(Enabled("btn_promotion"));
  // The start is released by the check having run, not by its finding a promotion.
  Tap("mainbox.btn_startgame");
  EXPECT_FALSE(ui().IsOpen("mainbox"));
}

TEST_F(TitlePage, RatingPaysTenCrystalsOnceOnTheChannelsThatPay) {
  struct Case {
    const char* channel;
    int crystals_after_two;
  };
  const Case cases[] = {{"wp8", 10}, {"android_google", 10}, {"android_zevo", 0}};
  for (const Case& c : cases) {
    // A new game per case starts with no crystals and no rating, so neither payment nor flag
    // carries over from the channel before.
    testing_support::GameFixture f;
    f.bridge().SetShellChannel(c.channel);
    Game& g = f.game();
    // The second rating still asks the shell, but m_evaluate is 1 by then on a paying channel, so
    // nothing more is paid.
    for (int i = 0; i < 2; ++i)
      g.pages.shell.mainbox.Event_Rate(platform::FromCode{});
    EXPECT_EQ(g.playerdata.m_crystal, c.crystals_after_two) << c.channel;
    EXPECT_EQ(g.playerdata.m_evaluate, c.crystals_after_two > 0 ? 1 : 0) << c.channel;
    std::vector<std::string> calls;
    for (const auto& line : f.bridge().record().Lines())
      if (line == "Save" || line == "SystemRequest 1") calls.push_back(line);
    // Order matters here: the request goes out first, then the reward is saved. The second request
    // has no Save after it because nothing changed.
    const std::vector<std::string> paid{"SystemRequest 1", "Save", "SystemRequest 1"};
    const std::vector<std::string> unpaid{"SystemRequest 1", "SystemRequest 1"};
    EXPECT_EQ(calls, c.crystals_after_two > 0 ? paid : unpaid) << c.channel;
  }
  // A balance at the top of its range stays there.
  testing_support::GameFixture f;
  f.bridge().SetShellChannel("wp8");
  // Three below the top, the ten crystals would overflow an int; the balance has to stop at the
  // maximum instead.
  f.game().playerdata.m_crystal = std::numeric_limits<int>::max() - 3;
  ui::RateGame(f.game());
  EXPECT_EQ(f.game().playerdata.m_crystal, std::numeric_limits<int>::max());
}

TEST_F(TitlePage, TheAgreementTogglesTheStartButHoldingFiveSecondsStartsAnyway) {
  Open("wp8");
  // The agreement starts out accepted, so the first tap withdraws it.
  Tap("mainbox.btn_agree");
  EXPECT_FALSE(title().m_agree);
  EXPECT_EQ(Node("mainbox.btn_agree").symbol, "user_false");
  EXPECT_FALSE(Enabled("btn_startgame"));
  EXPECT_EQ(Node("mainbox.btn_startgame").tint, platform::kTintGrey);
  Tap("mainbox.btn_startgame");
  EXPECT_TRUE(ui().IsOpen("mainbox"));

  // A hold of 4 s, then a touch end with no begin, do nothing.
  Begin(0, 200);
  // Four seconds fall short of the five needed. The touch end must still put m_touch_time back to
  // 0, or the next hold would be measured from this one.
  fixture.clock().Advance(4);
  End(0, 200);
  EXPECT_DOUBLE_EQ(title().m_touch_time, 0);
  End(0, 200);
  // An m_touch_time of 0 has to mean that no touch is under way. Measured from 0 as if it were a
  // time, this end would look like a hold of more than five seconds and start the game.
  fixture.clock().Advance(10);
  End(0, 200);
  EXPECT_TRUE(ui().IsOpen("mainbox"));
  EXPECT_EQ(game().playerdata.m_tutorial_level[0], 0);

  Mark();
  Begin(0, 200);
  // Exactly five seconds is enough: the limit itself counts as held.
  fixture.clock().Advance(5);
  End(0, 200);
  EXPECT_FALSE(ui().IsOpen("mainbox"));
  // The hidden start also marks the first tutorial slot, which was still 0 after the short hold,
  // and saves once.
  EXPECT_EQ(game().playerdata.m_tutorial_level[0], 1);
  EXPECT_EQ(Calls("Save").size(), 1u);
  EXPECT_DOUBLE_EQ(title().m_touch_time, 0);

  // The agreement survives a reopening; toggled back it enables the start.
  Open("wp8");
  EXPECT_FALSE(title().m_agree);
  Tap("mainbox.btn_agree");
  EXPECT_EQ(Node("mainbox.btn_agree").symbol, "user_true");
  // The picture for the pressed state is kept as a property of the button's behaviour, so it has
  // to change along with the symbol.
  EXPECT_EQ(Node("mainbox.btn_agree").behaviour->properties.Text("press"), "user_true");
  EXPECT_TRUE(Enabled("btn_startgame"));
}

TEST_F(TitlePage, TheHiddenStartIsRefusedWhileThePromotionCheckIsPending) {
  Open("android_zevo");
  Begin(0, 200);
  fixture.clock().Advance(6);
  End(0, 200);
  EXPECT_TRUE(ui().IsOpen("mainbox"));
  // The slot is marked even though the start was refused, so the mark does not depend on the start
  // going through.
  EXPECT_EQ(game().playerdata.m_tutorial_level[0], 1);
}

TEST_F(TitlePage, TheExitLeavesAtOnceOrShowsTheOffers) {
  struct Case {
    const char* channel;
    int offers;
    bool dialog;
  };
  const Case cases[] = {
      {"android_zevo", 3, false},  // the publisher's exit, whatever the offers
      {"wp8", 0, false},
      {"wp8", 2, true},
  };
  for (const Case& c : cases) {
    // The back key and the exit handler must lead to the same result, so every case runs through
    // both.
    for (const bool back_key : {false, true}) {
      testing_support::GameFixture f;
      f.bridge().SetShellChannel(c.channel);
      f.bridge().more_game_count = c.offers;
      f.host().ui().OpenWindow("mainbox");
      // Remembers how long the record was before the exit, so that the search below skips whatever
      // the opening recorded.
      const std::size_t mark = f.bridge().record().Lines().size();
      if (back_key)
        f.host().ui().KeyUp(27);
      else
        f.game().pages.shell.mainbox.Event_Exit(platform::FromCode{});
      const auto& lines = f.bridge().record().Lines();
      const bool exited = std::find(lines.begin() + static_cast<long>(mark), lines.end(),
                                    "SystemRequest 0") != lines.end();
      // The two outcomes exclude each other: either request 0 goes to the shell or the offers
      // dialog opens.
      EXPECT_EQ(exited, !c.dialog) << c.channel << " " << c.offers;
      EXPECT_EQ(f.game().ui.IsOpen("adgame"), c.dialog) << c.channel << " " << c.offers;
      if (c.dialog) {
        EXPECT_EQ(f.host().ui().LoadedPage("adgame")->animation.name, "ani_wp");
      }
    }
  }
}

TEST_F(TitlePage, ButtonsOpenTheirPagesOrAskTheShellPerChannel) {
  using Handler = int (ui::MainBox::*)(const platform::ControlEvent&);
  struct Case {
    const char* channel;
    Handler handler;
    const char* page;     // opened, or nothing
    const char* request;  // recorded, or nothing
  };
  // Event_MoreGame has three outcomes: a page on wp8, a request on android_zevo and neither on
  // ios_zevo. Event_CallCenter on wp8 also does nothing visible.
  const Case cases[] = {
      {"android_zevo", &ui::MainBox::Event_Select, "setting", nullptr},
      {"android_zevo", &ui::MainBox::Event_ExChange, nullptr, "SystemRequest 3"},
      {"android_zevo", &ui::MainBox::Event_LuckyDraw, nullptr, "SystemRequest 102"},
      {"android_zevo", &ui::MainBox::Event_Restored, nullptr, "IAPBuy 0"},
      {"android_zevo", &ui::MainBox::Event_About, "about", nullptr},
      {"android_zevo", &ui::MainBox::Event_Promotion, "promotion_net", nullptr},
      {"android_zevo", &ui::MainBox::Event_Agreement, "agreement", nullptr},
      {"android_zevo", &ui::MainBox::Event_CallCenter, "kf_box", nullptr},
      {"wp8", &ui::MainBox::Event_CallCenter, nullptr, nullptr},
      {"wp8", &ui::MainBox::Event_MoreGame, "pop_pic", nullptr},
      {"android_zevo", &ui::MainBox::Event_MoreGame, nullptr, "SystemRequest 2"},
      {"ios_zevo", &ui::MainBox::Event_MoreGame, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    testing_support::GameFixture f;
    f.game().musiclist.m_musicstart = true;
    f.bridge().SetShellChannel(c.channel);
    f.host().ui().OpenWindow("mainbox");
    const std::size_t before_pages = f.host().ui().OpenPages().size();
    const std::size_t mark = f.bridge().record().Lines().size();
    // The handler answers 1 in every case, even where the channel gives the button nothing to do.
    EXPECT_EQ((f.game().pages.shell.mainbox.*c.handler)(platform::FromCode{}), 1);
    std::vector<std::string> calls;
    const auto& lines = f.bridge().record().Lines();
    // Keeps just the shell requests and purchases made since the mark; the sound that each button
    // plays is checked separately below.
    for (std::size_t i = mark; i < lines.size(); ++i)
      if (lines[i].rfind("SystemRequest", 0) == 0 || lines[i].rfind("IAPBuy", 0) == 0)
        calls.push_back(lines[i]);
    EXPECT_EQ(calls, c.request ? std::vector<std::string>{c.request} : std::vector<std::string>{})
        << c.channel;
    if (c.page != nullptr) {
      EXPECT_TRUE(f.game().ui.IsOpen(c.page)) << c.channel << " " << c.page;
    } else {
      // With no page expected, an unchanged number of open pages shows that nothing else came up
      // instead.
      EXPECT_EQ(f.host().ui().OpenPages().size(), before_pages) << c.channel;
    }
    EXPECT_TRUE(std::find(lines.begin() + static_cast<long>(mark), lines.end(),
                          "PlaySound audio/ui_bubble.ogg false") != lines.end());
  }
}

TEST_F(TitlePage, TheFirstStartWithoutASaveBeginsTheDayAtTheCalendarsMidnight) {
  // A daylight-saving change at 02:00 today: the midnight is the calendar's, not now minus
  // the local time of day.
  host::HeadlessClock& clock = fixture.clock();
  const double two = clock.FromLocal(2026, 12, 26, 2, 0, 0);
  clock.SetDaylightSaving(two, two + 30 * 86400);
  // Computed after the change is set, so the expected midnight follows the same clock rules as the
  // game's.
  const double midnight = clock.FromLocal(2026, 12, 26, 0, 0, 0);
  Open("wp8");
  Mark();
  Tap("mainbox.btn_startgame");
  EXPECT_FALSE(ui().IsOpen("mainbox"));
  EXPECT_DOUBLE_EQ(game().playerdata.m_beforetime, midnight);
  EXPECT_DOUBLE_EQ(game().playerdata.m_nowtime, midnight);
  // Beginning the day also fills the first task slot.
  EXPECT_NE(game().Task.m_taskids[0], 0);
  EXPECT_EQ(Calls("Save").size(), 1u);
  // The top bar opens on the hub, which sends a new player into the first tutorial race
  // at once: the hub hides again before the title's video request.
  EXPECT_EQ(Calls("SystemRequest"),
            (std::vector<std::string>{"SystemRequest 203", "SystemRequest 24"}));
  EXPECT_EQ(Calls("PlayMusic"), std::vector<std::string>{"PlayMusic audio/music_menu.ogg true"});
  EXPECT_FALSE(ui().IsOpen("topbar"));
  EXPECT_FALSE(ui().IsOpen("main_page"));
  EXPECT_TRUE(ui().IsOpen("loading"));

  // With a save the loaded day stands.
  game().playerdata.m_beforetime = 12345;
  // The stored 12345 is no midnight, so a start that began the day anew would visibly change it.
  StoreSave();
  fixture.Restart();
  fixture.host().ui().OpenWindow("mainbox");
  EXPECT_EQ(fixture.game().playerdata.m_havesave, 1);
  // Read after the opening and before the start, so the comparison covers only what the start
  // itself does.
  const double loaded = fixture.game().playerdata.m_beforetime;
  fixture.game().pages.shell.mainbox.Event_GameStart(platform::FromCode{});
  EXPECT_DOUBLE_EQ(fixture.game().playerdata.m_beforetime, loaded);
}

TEST_F(TitlePage, EveryOpeningReloadsAndCopiesTheChosenCarAndRacer) {
  game().race_manager.SetPlayerChoice(5, 3);
  game().playerdata.m_roles = {1, 1, 1, 1, 1};
  StoreSave();
  fixture.Restart();
  // Taken after Restart(), because the checks are about the restarted game and what it loads from
  // the save.
  Game& g = fixture.game();
  g.ChannelNum = "uc";
  EXPECT_FALSE(g.opengame);
  fixture.host().ui().OpenWindow("mainbox");
  EXPECT_TRUE(g.opengame);
  // The shop cached its pages at the first opening, and is not asked again.
  EXPECT_EQ(g.pages.shop.shop.m_topbar, fixture.host().ui().LoadedPage("topbar"));
  // Emptied as a probe: had the second opening filled the cache again, the pointer would no longer
  // be null.
  g.pages.shop.shop.m_topbar = nullptr;
  g.ui.Close(*fixture.host().ui().LoadedPage("mainbox"));
  fixture.host().ui().OpenWindow("mainbox");
  EXPECT_EQ(g.pages.shop.shop.m_topbar, nullptr);
  // The choice of car 5 and racer 3 was made before the restart, so it can reach these fields only
  // by way of the save.
  EXPECT_EQ(g.CAR_SHOP_ID, 5);
  EXPECT_EQ(g.ROLE_SHOP_ID, 3);
  EXPECT_EQ(g.playerdata.m_gift_data[3], 1);  // gift pack 4 on this channel number
  EXPECT_EQ(g.playerdata.m_gift_data[4], 1);  // gift pack 5: every racer owned
  // Pack 3 lies next to the two marked ones and must stay unmarked.
  EXPECT_EQ(g.playerdata.m_gift_data[2], 0);
  EXPECT_TRUE(g.musiclist.m_musicstart);
}

TEST_F(TitlePage, EachOpeningOffersAPackFromTheTitlesGiftList) {
  struct Case {
    std::optional<std::string> gifts;  // nothing: the shell configured no lists
    int offer;                         // the pack the detail dialog opens on, or 0
  };
  const Case cases[] = {
      {std::nullopt, 0},
      {"", 1},       // the default lists: list 1 offers 1, 4, 6, 10
      {"0_1_2", 0},  // mode 0: no offer
      {"2_3_5", 3},
  };
  // Each case gets its own game, so neither configured lists nor an open dialog remain from the
  // case before.
  for (const Case& c : cases) {
    testing_support::GameFixture f;
    // Three inputs are told apart: no value skips the call altogether, an empty text configures
    // the shell without lists so that the defaults apply, and other text is passed on as it
    // stands.
    if (c.gifts)
      f.game().SetZvCtrl(
          c.gifts->empty() ? std::nullopt : std::optional<std::string_view>(*c.gifts), 5, 0, 0, 0);
    f.host().ui().OpenWindow("mainbox");
    EXPECT_EQ(f.host().ui().IsOpen("shop_gift_info"), c.offer != 0) << c.gifts.value_or("-");
    if (c.offer != 0) {
      // The offer is the first pack after the mode: 2_3_5 gives 3, and the default list gives 1.
      EXPECT_EQ(f.game().pages.shop.shop_gift_info.gift_id, c.offer);
    }
  }
}

}  // namespace
