// The pages after a race: standings, result, card flip and end menu, driven as the HUD,
// the Next overlay and the player's taps drive them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/shop_pages.hpp"
#include "race/pages/race_pages.hpp"
#include "race_fixture.hpp"

namespace {

using testing_support::RaceFixture;

// The uniform draw RandomInt(1, n) turns into k.
double Draw(int k, int n) {
  // This inverts the mapping of 0..1 onto 1..n: k = 1 gives 0, k = n gives 1, and Draw(41, 100) is
  // 40 / 99. It needs n of at least 2, since n = 1 would divide by zero.
  return static_cast<double>(k - 1) / (n - 1);
}

// The helpers follow the order of the pages: RaceAndFinish ends on the standings, ToResult goes on
// to the result page, and the tests go on from there to the cards or the end menu. Changes to the
// outcome or to stored stars belong between the first two, because the result page judges, pays
// and saves as it opens.
class ResultRace : public ::testing::Test {
 protected:
  // Races a level until the HUD is up, then the player's car drives its laps at once.
  void RaceAndFinish(int main, int secondary, int coins = 0) {
    ASSERT_TRUE(f.Start(main, secondary));
    ASSERT_TRUE(f.UntilBegun());
    // A lap of no time ends no race.
    f.Frames(30);
    race::Car& player = *f.rm().PlayerCar();
    // Coins are collected before the laps are driven, so they count as part of the race.
    player.Achieve(coins);
    // Each pass crosses checkpoints 2, 3 and 1 in that order. The bound allows one pass more than
    // the number of laps, and the race-end flag stops the loop sooner; if the race does not end,
    // the check for the standings page fails rather than the loop running on.
    for (int lap = 0; lap <= f.rm().m_maxround && !player.m_bRaceEnd; ++lap)
      for (int checkpoint : {2, 3, 1})
        player.Checkpoint(checkpoint);
    ASSERT_TRUE(f.game().ui.IsOpen("rank"));
  }
  // A lost race: no target of the level is met.
  void Lose() {
    // Must run after the finish, which sets the place and time itself, and before ToResult, which
    // judges them.
    race::Car& player = *f.rm().PlayerCar();
    player.m_finalranking = 99;
    player.m_racetime = 9999;
    player.m_injured = true;
    // Confirms that the values above miss the first target of the level in use, since a level with
    // other targets could still award a star.
    ASSERT_EQ(f.rm().EndStar().stars, 0);
  }
  void ToResult() {
    f.game().pages.race.rank.Event_Next(platform::FromCode{});
    ASSERT_TRUE(f.game().ui.IsOpen("winlose"));
  }
  race::Winlose& result() { return f.game().pages.race.winlose; }
  race::CardPage& card() { return f.game().pages.race.card_page; }
  // Stars of map 2's levels, as earlier races left them.
  void SetOtherStars(int stars) {
    // Fills the five levels in turn with up to 3 stars each: 7 becomes 3, 3, 1, 0, 0. The total is
    // capped at 15, and zero or less clears all five.
    for (int secondary = 1; secondary <= 5; ++secondary)
      Record(2, secondary).star = std::clamp(stars - 3 * (secondary - 1), 0, 3);
  }
  // The record is dereferenced unchecked, so the level must exist in the progress data.
  state::LevelRecord& Record(int main, int secondary) {
    return *f.game().GameLevel.Find(main, secondary);
  }
  RaceFixture f;
};

TEST_F(ResultRace, StandingsFollowTheRaceAndNextGoesOnOnce) {
  // The name carries a control character and a byte that is not valid UTF-8; both must be gone
  // from the standings, leaving the three letters.
  f.bridge().SetIdentity("Ana\x01\xff", 7);
  RaceAndFinish(1, 2);
  f.Frames(2);
  const race::Rank& rank = f.game().pages.race.rank;
  ASSERT_FALSE(f.rm().m_ranks.empty());
  EXPECT_EQ(f.rm().m_ranks.front(), f.rm().m_player);
  // The player's bar shows the shell's name cleaned, the player's background and a time.
  EXPECT_EQ(static_cast<host::UiNode*>(rank.m_bars[0].name)->text, "Ana");
  EXPECT_EQ(static_cast<host::UiNode*>(rank.m_bars[0].back)->symbol, "rank_tiao_1");
  EXPECT_NE(static_cast<host::UiNode*>(rank.m_bars[0].time)->text, "--:--:--");
  // Computer cars show their name symbol; bars past the entries never slide in.
  EXPECT_EQ(static_cast<host::UiNode*>(rank.m_bars[1].name)->symbol.rfind("playername", 0), 0u);
  // Gives the bars time to slide in one after another before their visibility is compared with the
  // number of ranked cars.
  f.Frames(120);
  const auto entries = f.rm().m_ranks.size();
  for (std::size_t i = 0; i < rank.m_bars.size(); ++i)
    EXPECT_EQ(rank.m_bars[i].root->IsVisible(), i < entries) << i;
  // The overlay's button and the back key in one frame go on once.
  f.host().ui().KeyUp(27);
  f.game().pages.race.rank.Event_Next(platform::FromCode{});
  EXPECT_TRUE(f.game().ui.IsOpen("winlose"));
  // The request goes out when the page is left, so a count of 1 shows that the second trigger was
  // ignored, not merely that the same page is open.
  EXPECT_EQ(f.RecordCount("SystemRequest 204"), 1);
}

TEST_F(ResultRace, NextBeforeTheBarsSlidInStopsTheSlideIn) {
  RaceAndFinish(1, 2);
  ToResult();
  const race::Rank& rank = f.game().pages.race.rank;
  // Enough frames for the bars to have slid in had the page stayed open; the bar counter staying
  // at 1 shows that the sequence itself stopped.
  f.Frames(120);
  EXPECT_FALSE(rank.m_bars[2].root->IsVisible());
  EXPECT_EQ(rank.m_showbarnum, 1);
}

TEST_F(ResultRace, RecordsTheLevelAndItsFlags) {
  struct Case {
    const char* what;
    int secondary;
    int stored;
    int other_stars;  // stars of other levels before the race; -1: seven less this race's
    bool lose;
    bool newstar, newbie, titleteach;
  };
  // A new star needs more stars than were stored. The title flag is set when this race takes the
  // total to seven, so a total that was already there does not set it again. The newbie flag
  // appears even for a lost first race of 1-2.
  const std::vector<Case> cases = {
      {"first clear of 1-1", 1, 0, 0, false, true, true, false},
      {"a lost first race of 1-2", 2, 0, 0, true, false, true, false},
      {"improvement of 1-3 from 1 star", 3, 1, 5, false, true, false, false},
      {"repeat win of 1-3", 3, 3, 5, false, false, false, false},
      {"first clear reaching 7 stars", 3, 0, -1, false, true, false, true},
      {"first clear already past 7 stars", 3, 0, 7, false, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The rows share one fixture, so each begins from a fresh game; otherwise stars and flags of
    // the row before would leak in.
    f.Restart();
    Record(1, c.secondary).star = c.stored;
    RaceAndFinish(1, c.secondary);
    if (c.lose) Lose();
    const int stars = f.rm().EndStar().stars;
    // Done after the race because -1 depends on the stars just earned: with 3 stars, the other
    // levels get 4 and the total lands exactly on 7.
    SetOtherStars(c.other_stars < 0 ? 7 - stars : c.other_stars);
    ToResult();
    EXPECT_EQ(result().m_starlevel, stars);
    EXPECT_EQ(result().m_newstar, c.newstar);
    EXPECT_EQ(result().m_newbie, c.newbie);
    EXPECT_EQ(result().m_titleteach, c.titleteach);
    // A worse result never lowers the stored stars; a lost race leaves them as they were.
    EXPECT_EQ(Record(1, c.secondary).star, std::max(stars, c.stored));
    EXPECT_EQ(f.rm().m_winlose, !c.lose);
    if (c.lose) {
      EXPECT_EQ(f.game().playerdata.m_firstlose, 1);
    }
  }
}

TEST_F(ResultRace, PaysTheShownGoldOnceAndSavesOnce) {
  // Set before the result page opens, because the extra gold is worked out there together with the
  // rest.
  f.game().playerdata.m_vip = 1;
  RaceAndFinish(1, 2, 37);
  // Both baselines are read after the race but before the result page, so the differences below
  // belong to that page alone.
  const int before = f.game().playerdata.m_gold;
  const int saves = f.RecordCount("Save");
  ToResult();
  const auto shown = [&](std::string_view name) {
    return std::stoi(static_cast<host::UiNode*>(f.game().ui.FindControl(name))->text);
  };
  const int gold = shown("player_gold");
  EXPECT_GT(gold, 37);
  // The extra is computed from the gold shown, not from the raw coins, and is paid on top of it.
  EXPECT_EQ(shown("vip_gold"), f.game().VipRow().ExtraRaceGold(1, gold));
  EXPECT_EQ(f.game().playerdata.m_gold, before + gold + shown("vip_gold"));
  EXPECT_EQ(f.RecordCount("Save"), saves + 1);
}

TEST_F(ResultRace, ALostRacePaysNothingButAFestivalStillCountsItsCoins) {
  struct Case {
    const char* what;
    std::optional<platform::NetValue> record;
    int coins_after;
  };
  // Only a numeric id within the range of the festivals credits the 15 coins. The id 65 and the
  // text "2" must be turned down without touching festival 2 or stopping the result page.
  const std::vector<Case> cases = {
      {"a festival record", platform::NetValue{{"festival_id", 2}}, 15},
      {"an id past the festivals", platform::NetValue{{"festival_id", 65}}, 0},
      {"an id that is no number", platform::NetValue{{"festival_id", "2"}}, 0},
      {"no record", std::nullopt, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    f.Restart();
    RaceAndFinish(1, 2, 15);
    Lose();
    // The festival data is put in after the race and before the result page, which looks up the
    // record by this key and then clears the flag.
    f.rm().m_festivalrace = true;
    f.rm().m_netracekey = "fest";
    if (c.record) f.game().events_manager.RaceInfoList.emplace_back("fest", *c.record);
    const int gold = f.game().playerdata.m_gold;
    ToResult();
    EXPECT_EQ(f.game().playerdata.m_gold, gold);
    EXPECT_EQ(f.game().Festival.Coins(2), c.coins_after);
    EXPECT_FALSE(f.rm().m_festivalrace);
  }
}

TEST_F(ResultRace, TaskStagesStopAtTheirCount) {
  const int count1 = f.game().tables.exl_task_data.Row(1)->count;
  const int count4 = f.game().tables.exl_task_data.Row(4)->count;
  // Task 1 starts full and task 4 one short of full, so a single race shows both the step up to
  // the limit and the stop at it.
  f.game().Task.Entry(1).stage = count1;
  f.game().Task.Entry(4).stage = count4 - 1;
  RaceAndFinish(1, 2);
  ToResult();
  EXPECT_EQ(f.game().Task.Entry(1).stage, count1);
  EXPECT_EQ(f.game().Task.Entry(4).stage, count4);
}

TEST_F(ResultRace, ARepeatWinDealsGoldByTheWeightedWalk) {
  // Stored at the maximum, so the race cannot bring a new star and the cards are dealt as for a
  // repeat win.
  Record(1, 2).star = 3;
  RaceAndFinish(1, 2);
  ToResult();
  ASSERT_FALSE(result().m_newstar);
  // Sequence 4 (all gold) whatever is drawn, then rolls at the walk's boundaries.
  f.bridge().QueueUniform(Draw(1, 3));
  // Rolls 1 to 40 give 99, 41 to 70 give 199, and 100 falls in the range of 999. The draws are
  // used in the order queued and must be waiting before the card page opens, since the prizes are
  // dealt then.
  for (int roll : {1, 40, 41, 70, 100})
    f.bridge().QueueUniform(Draw(roll, 100));
  result().Event_Goon(platform::FromCode{});
  ASSERT_TRUE(f.game().ui.IsOpen("card"));
  EXPECT_EQ(card().m_items[1], 99);
  EXPECT_EQ(card().m_items[2], 99);
  EXPECT_EQ(card().m_items[3], 199);
  EXPECT_EQ(card().m_items[4], 199);
  EXPECT_EQ(card().m_items[5], 999);
  // The names are indexed from 0 while the prizes and the open cards are indexed from 1, hence the
  // different loop bounds.
  for (int j = 0; j < 5; ++j)
    EXPECT_EQ(card().m_itemsname[static_cast<std::size_t>(j)], data::PrizeKind::kGold);
  // The player's card takes prize 5.
  const int gold = f.game().playerdata.m_gold;
  // The prize is drawn when a card is turned, so tapping card 3 can pay prize 5: the position
  // tapped does not choose it.
  f.bridge().QueueUniform(Draw(5, 5));
  EXPECT_EQ(card().Event_Flop(platform::FromCode{3, 0}), 1);
  EXPECT_EQ(f.game().playerdata.m_gold, gold + 999);
}

TEST_F(ResultRace, CardsTurnedByVipLevel) {
  // Level 0 turns one card, level 2 three and level 3 all five.
  for (const auto& [vip, paid] : std::vector<std::pair<int, int>>{{0, 1}, {2, 3}, {3, 5}}) {
    SCOPED_TRACE(vip);
    f.Restart();
    f.game().playerdata.m_vip = vip;
    RaceAndFinish(1, 2);
    ToResult();
    result().Event_Goon(platform::FromCode{});
    ASSERT_TRUE(f.game().ui.IsOpen("card"));
    EXPECT_EQ(card().Event_Flop(platform::FromCode{2, 0}), 1);
    // Counted straight after the tap, before any frame runs, so it covers the cards the player is
    // paid for and not those merely revealed later.
    int open = 0;
    for (int k = 1; k <= 5; ++k)
      open += card().m_open_cards[static_cast<std::size_t>(k)];
    EXPECT_EQ(open, paid);
    // A second tap after the turn does nothing.
    EXPECT_EQ(card().Event_Flop(platform::FromCode{card().m_open_cards[1] ? 4 : 1, 0}), 0);
    f.Frames(120);
    // By now all five flips have ended, paid or not, and the first-flip counter has reached its
    // end value of -1.
    EXPECT_EQ(card().m_opencount, 5);
    EXPECT_EQ(card().m_cardcount, -1);
    int dealt = 0;
    // Each card has a prize behind it, including those that were only revealed.
    for (int j = 1; j <= 5; ++j)
      dealt += card().m_itemstype[static_cast<std::size_t>(j)] != 0;
    EXPECT_EQ(dealt, 5);
  }
}

TEST_F(ResultRace, CardBackKeyTurnsThenLeavesOnlyWhenAllowed) {
  RaceAndFinish(1, 2);
  ToResult();
  // A card outside 1-5 is refused.
  result().Event_Goon(platform::FromCode{});
  EXPECT_EQ(card().Event_Flop(platform::FromCode{0, 0}), 0);
  EXPECT_EQ(card().Event_Flop(platform::FromCode{6, 0}), 0);
  // Before a card has been turned the page refuses to go on, so the player cannot leave without
  // taking the prize.
  EXPECT_EQ(card().Event_Goon(platform::FromCode{}), 0);
  // The back key before any turn turns card 1.
  f.host().ui().KeyUp(27);
  EXPECT_EQ(card().m_open_cards[1], 1);
  EXPECT_TRUE(f.game().ui.IsOpen("card"));
  // Pressed again before the first flip ends it leaves at once.
  f.host().ui().KeyUp(27);
  EXPECT_FALSE(f.game().ui.IsOpen("card"));
  EXPECT_TRUE(f.game().ui.IsOpen("level_end_menu"));
}

TEST_F(ResultRace, CardBackKeyWaitsForEveryFlipOnceTheFirstEnded) {
  RaceAndFinish(1, 2);
  ToResult();
  result().Event_Goon(platform::FromCode{});
  card().Event_Flop(platform::FromCode{1, 0});
  // The first flip ends; the revealed cards are still turning.
  for (int i = 0; i < 60 && card().m_cardcount != -1; ++i)
    f.Frames(1);
  // From this moment until the fifth flip ends, the back key is held off. These two checks make
  // sure the press below falls into that gap; without them the test could pass by pressing too
  // late.
  ASSERT_EQ(card().m_cardcount, -1);
  ASSERT_LT(card().m_opencount, 5);
  f.host().ui().KeyUp(27);
  EXPECT_TRUE(f.game().ui.IsOpen("card"));
  f.Frames(120);
  f.host().ui().KeyUp(27);
  EXPECT_TRUE(f.game().ui.IsOpen("level_end_menu"));
}

// The player's card passes the crystal prize over for at most three draws, then takes it.
TEST_F(ResultRace, TheCrystalPrizeIsPassedOverThreeTimesThenDealt) {
  struct Case {
    int crystal_draws;  // draws of the crystal prize before one of gold prize 1
    bool crystal;       // whether the card gets the crystals
  };
  for (const Case& c : {Case{1, false}, Case{3, false}, Case{4, true}}) {
    SCOPED_TRACE(c.crystal_draws);
    f.Restart();
    RaceAndFinish(1, 2);
    ToResult();
    ASSERT_TRUE(result().m_newstar);
    // Sequence 2 (gold, gold, crystal, item, item), every amount at the top of its walk.
    f.bridge().QueueUniform(Draw(2, 3));
    for (int j = 0; j < 5; ++j)
      f.bridge().QueueUniform(1.0);
    result().Event_Goon(platform::FromCode{});
    ASSERT_EQ(card().m_itemsname[2], data::PrizeKind::kCrystal);
    const state::PlayerData& player = f.game().playerdata;
    const int crystal = player.m_crystal, gold = player.m_gold;
    for (int k = 0; k < c.crystal_draws; ++k)
      f.bridge().QueueUniform(Draw(3, 5));
    f.bridge().QueueUniform(Draw(1, 5));
    ASSERT_EQ(card().Event_Flop(platform::FromCode{1, 0}), 1);
    EXPECT_EQ(card().m_itemstype[3] != 0, c.crystal);
    EXPECT_EQ(card().m_itemstype[1] != 0, !c.crystal);
    EXPECT_EQ(player.m_crystal > crystal, c.crystal);
    EXPECT_EQ(player.m_gold > gold, !c.crystal);
  }
}

// The result page's and the card page's go-on act once: called again once the page has
// closed, by a second press or late from code, they open nothing and deal nothing anew.
TEST_F(ResultRace, GoOnOfTheResultAndCardPagesActsOnce) {
  RaceAndFinish(1, 2);
  ToResult();
  EXPECT_EQ(result().Event_Goon(platform::FromCode{}), 1);
  ASSERT_TRUE(f.game().ui.IsOpen("card"));
  EXPECT_FALSE(f.game().ui.IsOpen("winlose"));
  ASSERT_EQ(card().Event_Flop(platform::FromCode{2, 0}), 1);
  const auto prizes = card().m_itemstype;
  const auto opened = card().m_open_cards;
  EXPECT_EQ(result().Event_Goon(platform::FromCode{}), 0);
  EXPECT_EQ(card().m_itemstype, prizes);
  EXPECT_EQ(card().m_open_cards, opened);
  f.Frames(120);  // every flip has ended
  EXPECT_EQ(card().Event_Goon(platform::FromCode{}), 1);
  ASSERT_TRUE(f.game().ui.IsOpen("level_end_menu"));
  EXPECT_FALSE(f.game().ui.IsOpen("card"));
  EXPECT_EQ(card().Event_Goon(platform::FromCode{}), 0);
  f.Frames(30);
  EXPECT_EQ(result().Event_Goon(platform::FromCode{}), 0);
  EXPECT_EQ(card().Event_Goon(platform::FromCode{}), 0);
  EXPECT_FALSE(f.game().ui.IsOpen("card"));
  EXPECT_EQ(f.RecordCount("ui open card window"), 1);
  EXPECT_EQ(f.RecordCount("ui open level_end_menu window"), 1);
}

TEST_F(ResultRace, ALostOrCupRaceSkipsTheCards) {
  RaceAndFinish(1, 2);
  Lose();
  ToResult();
  // Read once the result page has done its paying, so an unchanged amount shows that no card prize
  // was added.
  const int gold = f.game().playerdata.m_gold;
  f.host().ui().KeyUp(27);
  // The back key has already left the result page; this second request must not bring the cards up
  // behind the menu.
  result().Event_Goon(platform::FromCode{});
  EXPECT_FALSE(f.game().ui.IsOpen("card"));
  EXPECT_TRUE(f.game().ui.IsOpen("level_end_menu"));
  EXPECT_EQ(f.game().playerdata.m_gold, gold);
}

TEST_F(ResultRace, EndMenuRoutesAndLeavesOnce) {
  struct Case {
    int main;
    bool deblocking;
    const char* page;
  };
  // The leading level number picks the page returned to, and the deblocking flag overrides it, as
  // the last row shows with the same level 1 as the first.
  for (const Case& c : std::vector<Case>{{1, false, "map_lv"},
                                         {100, false, "map_lv_top"},
                                         {200, false, "daily_battle"},
                                         {300, false, "map_net"},
                                         {1, true, "main_page"}}) {
    SCOPED_TRACE(c.page);
    f.Restart();
    Record(1, 2).star = 3;
    RaceAndFinish(1, 2);
    ToResult();
    f.host().ui().KeyUp(27);
    card().Skip();
    ASSERT_TRUE(f.game().ui.IsOpen("level_end_menu"));
    // Changed after the race, so the same level is driven in every row and just the route out
    // differs.
    f.rm().m_main_level = c.main;
    f.game().deblocking = c.deblocking;
    race::EndMenu& menu = f.game().pages.race.end_menu;
    EXPECT_EQ(menu.Event_NextLevel(platform::FromCode{}), 1);
    // The first button has left the menu, so the other one is refused and the level is ended a
    // single time.
    EXPECT_EQ(menu.Event_MainPage(platform::FromCode{}), 0);
    EXPECT_EQ(f.RecordCount("EndLevel"), 1);
    EXPECT_FALSE(f.game().ui.IsOpen("level_end_menu"));
    EXPECT_TRUE(f.game().ui.IsOpen("topbar"));
    // Leaving also resets the race state: a flag, coin look or car left over would carry into the
    // next race.
    EXPECT_FALSE(f.rm().m_begin);
    EXPECT_EQ(f.rm().m_goldmodelid, 0);
    EXPECT_TRUE(f.game().carlist.empty());
    EXPECT_TRUE(f.game().ui.IsOpen(c.page));
  }
}

TEST_F(ResultRace, TheSeventhStarLeavesTheEndMenuAtOnce) {
  RaceAndFinish(1, 3);
  // Tops the other levels up so that this race's stars make exactly 7, whatever number was earned.
  SetOtherStars(7 - f.rm().EndStar().stars);
  ToResult();
  ASSERT_TRUE(result().m_titleteach);
  // On to the cards, one turned with the back key, every flip to its end, on to the menu.
  for (int key = 0; key < 2; ++key)
    f.host().ui().KeyUp(27);
  f.Frames(120);
  f.host().ui().KeyUp(27);
  EXPECT_FALSE(f.game().ui.IsOpen("level_end_menu"));
  EXPECT_TRUE(f.game().ui.IsOpen("main_page"));
  EXPECT_EQ(f.RecordCount("EndLevel"), 1);
}

TEST_F(ResultRace, TheRatingRewardIsPaidOnce) {
  RaceAndFinish(1, 2);
  ToResult();
  f.game().playerdata.m_evaluate = 0;
  const int crystals = f.game().playerdata.m_crystal;
  // The reward depends on a channel switch, so the expected amount is 10 crystals or none by the
  // game's own setting.
  const bool pays = f.game().CtrlByChannel(state::ChannelSwitch::ctrl_rate_crystal);
  result().Event_Rate(platform::FromCode{});
  result().Event_Rate(platform::FromCode{});
  EXPECT_EQ(f.game().playerdata.m_crystal, crystals + (pays ? 10 : 0));
  // The rating request itself goes out on both presses; just the payment is limited to one.
  EXPECT_EQ(f.RecordCount("SystemRequest 1"), 2);
}

}  // namespace

namespace {

TEST_F(ResultRace, EndMenuOffersAPackFromTheResultsGiftList) {
  struct Case {
    const char* what;
    const char* gifts;  // the shell's gift lists; the third is a won race's
    int offered;        // 0 for none
  };
  const std::vector<Case> cases = {
      {"offer mode 1: the list's own packs", "1_2 1_3 1_7_8", 7},
      {"offer mode 2 with 2 or 3 stars: every pack from the first", "1_2 1_3 2_7_8", 1},
      {"offer mode 0: none", "1_2 1_3 0_7_8", 0},
      {"an empty list: none", "1_2 1_3 1", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    f.Restart();
    f.game().ZvCtrl.Set(c.gifts, 5, 0, 0, 0, f.game().log);
    Record(1, 3).star = 3;
    RaceAndFinish(1, 3);
    ToResult();
    ASSERT_GE(result().m_starlevel, 2);
    f.host().ui().KeyUp(27);
    card().Skip();
    ASSERT_TRUE(f.game().ui.IsOpen("level_end_menu"));
    EXPECT_EQ(f.game().ui.IsOpen("shop_gift_info"), c.offered != 0);
    if (c.offered != 0) {
      EXPECT_EQ(f.game().pages.shop.shop_gift_info.gift_id, c.offered);
    }
  }
}

// Every opening starts with no star shown, whatever an earlier result showed; its own
// animation then shows its own stars.
TEST_F(ResultRace, EveryOpeningShowsOnlyItsOwnStars) {
  struct Case {
    const char* what;
    int final_ranking;  // level 1-1: place 6 meets one target, place 1 all three
    int stars;
  };
  const std::vector<Case> cases = {
      {"a lost race", 99, 0},
      {"a one-star win", 6, 1},
  };
  const auto shown = [this] {
    int n = 0;
    for (int i = 1; i <= 3; ++i)
      n += f.host().ui().FindByPath("winlose.win_left.win_star_" + std::to_string(i))->IsVisible();
    return n;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    f.Restart();
    RaceAndFinish(1, 1);
    ToResult();
    ASSERT_EQ(result().m_starlevel, 3);
    result().Event_StartStarAnim(platform::FromCode{});
    f.Frames(60 * 3);
    ASSERT_EQ(shown(), 3);
    f.host().ui().KeyUp(27);
    card().Skip();
    ASSERT_EQ(f.game().pages.race.end_menu.Event_MainPage(platform::FromCode{}), 1);

    RaceAndFinish(1, 1);
    f.rm().PlayerCar()->m_finalranking = c.final_ranking;
    ToResult();
    ASSERT_EQ(result().m_starlevel, c.stars);
    EXPECT_EQ(shown(), 0);
    result().Event_StartStarAnim(platform::FromCode{});
    f.Frames(60 * 3);
    EXPECT_EQ(shown(), c.stars);
  }
}

// With fewer than three gift lists the end menu still offers from the list there is.
TEST_F(ResultRace, ALostRaceOffersFromTheSecondListWhenOnlyTwoAreSet) {
  f.game().ZvCtrl.Set("1_2 1_5", 5, 0, 0, 0, f.game().log);
  Record(1, 3).star = 3;
  RaceAndFinish(1, 3);
  Lose();
  ToResult();
  EXPECT_EQ(result().m_gifts, 2);
  f.host().ui().KeyUp(27);
  ASSERT_TRUE(f.game().ui.IsOpen("level_end_menu"));
  ASSERT_TRUE(f.game().ui.IsOpen("shop_gift_info"));
  EXPECT_EQ(f.game().pages.shop.shop_gift_info.gift_id, 5);
}

}  // namespace
