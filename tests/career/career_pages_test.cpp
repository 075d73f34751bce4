/*
 * Plays short scripts against the game on its headless host and checks the world map, star gate,
 * level list, level info and daily challenge pages. ExpectPasses puts the common start lines
 * before a script, runs it in a fresh Scenario and requires status 0, so the expect lines inside
 * the script are the real assertions. Tests that need the error text call Play, and the one that
 * changes a loaded table between two scripts holds a Scenario itself.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game.hpp"
#include "runner/session.hpp"

namespace {

// The output is copied into strings because the Scenario that owns the streams is destroyed when
// Play returns.
struct Played {
  int status;
  std::string out, err;
};

runner::SessionOptions Quiet() {
  runner::SessionOptions options;
  options.quiet = true;
  return options;
}

// The game on its headless host, played as the runner plays a scenario, in parts.
struct Scenario {
  // Keep options, out and err above session: members are constructed in declaration order, and
  // session is given all three.
  runner::SessionOptions options = Quiet();
  std::ostringstream out, err;
  runner::Session session{options, out, err};

  // Calls on one Scenario continue the same session, so a test can play a part, change the game's
  // data and play on.
  int Play(const std::string& text) {
    std::istringstream in(text);
    return session.Play(in, "career.kart");
  }
};

// Runs before each script. The fixed clock gives every run the same date and time, whatever the
// machine's own clock says.
constexpr const char* kStart = "channel ios_zevo\nclock 2026-12-26 09:30:00 +01:00\nstart\nload\n";

Played Play(const std::string& text) {
  Scenario s;
  const int status = s.Play(kStart + text);
  return {status, s.out.str(), s.err.str()};
}

void ExpectPasses(const std::string& text) {
  // A new Scenario is made for each call, so save values set by one case cannot reach the next.
  const Played p = Play(text);
  // The script is printed with the errors because the cases of a loop all fail on this same line,
  // and the text tells which one it was.
  EXPECT_EQ(p.status, 0) << text << p.err;
}

// In the control paths the number after # is the map, counted from 1, while list_btn_map counts
// its children from 0. Map 2 is therefore btn_map_1#2 and list_btn_map.1, and map 5 is #5 and
// child 4.
TEST(WorldMap, MapLocksFollowStarsAndBoughtEntries) {
  struct Case {
    const char* setup;
    const char* expectations;
  };
  // The second and third cases stand on either side of map 2's limit: 3 + 3 + 1 = 7 stars open it,
  // 3 + 3 = 6 do not. The cup star counts toward that total, yet map 2's own now_star stays 0.
  const Case cases[] = {
      // Map 1 needs no stars; map 2 asks 7.
      {"", "expect control map.btn_map_1#1 enabled\nexpect control map.btn_map_1#2 disabled\n"},
      // 6 stars from map 1 and 1 from a cup round: cup stars count toward the total.
      {"set save star_1_1 = 3\nset save star_1_2 = 3\nset save star_100_1 = 1\n",
       "expect control map.btn_map_1#2 enabled\nexpect control map.btn_map_1#3 disabled\n"
       "expect control map.list_btn_map.1.now_star text 0\n"},
      {"set save star_1_1 = 3\nset save star_1_2 = 3\n",
       "expect control map.btn_map_1#2 disabled\n"
       "expect control map.list_btn_map.1.need_star_num_normal text 7\n"},
      // Bought open: open whatever the stars, the star counts shown.
      {"set save lock_normal5 = 0\n",
       "expect control map.btn_map_1#5 enabled\nexpect control map.btn_lock_normal#5 hidden\n"
       "expect control map.list_btn_map.4.all_star text 30\n"},
      // A cleared cup shows its gold icon on an open map.
      {"set save star_100_1 = 1\nset save star_100_2 = 1\nset save star_100_3 = 1\n",
       "expect control map.list_btn_map.0.map_cup_icon1 symbol map_bei_jin\n"
       "expect control map.list_btn_map.1.map_cup_icon1 symbol map_bei_hui\n"},
  };
  // The save values come before ShowPage, so the map is filled from them when it opens.
  for (const Case& c : cases)
    ExpectPasses(std::string(c.setup) + "call topbar.ShowPage map\n" + c.expectations);
}

// The first script leaves the map through a level list and comes back; the second leaves it
// through the hub.
TEST(WorldMap, ButtonsAreBuiltOnceAndReusedOnEveryVisit) {
  ExpectPasses(
      "call topbar.ShowPage map\ntap map.btn_map_1#1\ntap map_lv.btn_back\n"
      "expect page map open\nexpect control map.list_btn_map.5 visible\n");
  // This script is meant to fail. Children 0 to 5 are the six maps, so asking for child 6 reports
  // how many there are; buttons built again on the second visit would raise that number.
  const Played twice = Play(
      "call topbar.ShowPage map\ncall topbar.ShowPage main_page\ncall topbar.ShowPage map\n"
      "expect control map.list_btn_map.6 visible\n");
  EXPECT_NE(twice.err.find("it has 6 children"), std::string::npos) << twice.err;
}

// Each button gets its own run, since the first tap already closes the page.
TEST(StarGate, ShowsTheStarsAskedForAndBothButtonsClose) {
  for (const char* button : {"btn_close_su", "btn_enter_su"})
    ExpectPasses(std::string("call star_unlock.SetPageStar 12\nopen star_unlock dialog\n"
                             "expect control star_unlock.need_star text 12\ntap star_unlock.") +
                 button + "\nexpect page star_unlock closed\n");
}

// Rows count from 0, so a visible row 1 with a hidden row 2 means two rows. The cup's number is 99
// plus the map: #100 for map 1 and #105 for map 6.
TEST(LevelList, RowsLevelsAndTheCupFollowTheMap) {
  struct Case {
    int map;
    const char* expectations;
  };
  const Case cases[] = {
      {1,
       "expect control map_lv.list_btns_map_lv.1 visible\n"
       "expect control map_lv.list_btns_map_lv.2 hidden\n"
       "expect control map_lv.btn_map_cup#100 visible\n"},
      // 18 levels and the cup in position 19: four rows.
      {6,
       "expect control map_lv.list_btns_map_lv.3 visible\n"
       "expect control map_lv.list_btns_map_lv.4 hidden\n"
       "expect control map_lv.btn_map_cup#105 visible\n"
       "expect control map_lv.btn_map_lv_1#18 visible\n"
       "expect control map_lv.btn_map_lv_1#19 hidden\n"
       // Bought open: every level open whatever the stars.
       "expect control map_lv.btn_map_lv_1#18 enabled\n"
       "tap map_lv.btn_map_lv_1#12\nexpect page map_lv_info open\n"},
  };
  for (const Case& c : cases) {
    // A lock_normal value of 0 marks the map as bought open. Without it map 6 would stay locked
    // for a player with no stars, and the tap could not reach its level list.
    const std::string map = std::to_string(c.map);
    ExpectPasses("set save lock_normal" + map +
                 " = 0\ncall topbar.ShowPage map\ntap map.btn_map_1#" + map + "\n" +
                 c.expectations);
  }
}

// The save holds exactly 2 stars, so level 3 sits on its limit and level 4 is two short. The last
// lines check that level 4 is open after key 65 and that lock_normal1 is 1 then.
TEST(LevelList, ALevelOpensAtExactlyItsUnlockStars) {
  // Level 1-3 asks 2 stars, 1-4 asks 4.
  ExpectPasses(
      "set save star_1_1 = 2\ncall topbar.ShowPage map\ntap map.btn_map_1#1\n"
      "expect control map_lv.btn_map_lv_1#3 enabled\nexpect control map_lv.btn_map_lv_1#4 "
      "disabled\n"
      "expect control map_lv.list_btns_map_lv.0.0.map_lv_btn_star_1 symbol win_star_a\n"
      "key 65\nexpect control map_lv.btn_map_lv_1#4 enabled\nexpect save lock_normal1 = 1\n");
}

// The prize needs all 15 stars of map 1, three for each of its five levels. These four levels give
// 12, and each script adds the fifth.
TEST(LevelList, AllStarsPrizePreviewsUntilEveryStarIsWon) {
  const std::string stars =
      "set save star_1_1 = 3\nset save star_1_2 = 3\nset save star_1_3 = 3\nset save star_1_4 = "
      "3\n";
  // 12 + 2 = 14, one star short: the tap must leave level_gift1 at 0 and the button in place.
  ExpectPasses(stars +
               "set save star_1_5 = 2\ncall topbar.ShowPage map\ntap map.btn_map_1#1\n"
               "tap map_lv.btn_maplv_gift\nexpect save level_gift1 = 0\n"
               "expect control map_lv.btn_maplv_gift visible\n");
  // 12 + 3 = 15: the same tap now sets level_gift1 to 1, hides the button and saves.
  ExpectPasses(stars +
               "set save star_1_5 = 3\ncall topbar.ShowPage map\ntap map.btn_map_1#1\n"
               "expect control map_lv.maplv_now_star text 15\n"
               "tap map_lv.btn_maplv_gift\nexpect save level_gift1 = 1\n"
               "expect control map_lv.btn_maplv_gift hidden\nexpect record Save\n");
}

// The first script has no cup stars, so the car button is there to tap and its page opens and
// closes. The second gives a star to each of the cup's three rounds, which clears the cup and
// hides the button.
TEST(LevelList, CupCarShowsOnlyForAnUnclearedCupWithACar) {
  ExpectPasses(
      "call topbar.ShowPage map\ntap map.btn_map_1#1\n"
      "tap map_lv.btn_cup_car#1\nexpect page cup_giftcar open\ntap cup_giftcar.btn_close_cg\n"
      "expect page cup_giftcar closed\n");
  ExpectPasses(
      "set save star_100_1 = 1\nset save star_100_2 = 1\nset save star_100_3 = 1\n"
      "call topbar.ShowPage map\ntap map.btn_map_1#1\n"
      "expect control map_lv.list_btns_map_lv.1.btn_cup_car hidden\n");
}

// An equipped item is offered at the position of its slot, and items 6 and 1 take the first
// positions left over. With 6 in slot 1, item 1 therefore moves to the third place. With 2, 3 and
// 4 equipped nothing is random, and the images are pic4, pic9 and pic3.
TEST(LevelInfo, OfferedItemsFollowTheEquippedSlots) {
  struct Case {
    const char* equips;
    const char* first;  // images of the offers, "" where a random item 2-5 comes
    const char* second;
    const char* third;
  };
  // Images: 1 st_item_list_pic1, 6 st_item_list_pic8; 2-5 random.
  const Case cases[] = {
      {"", "st_item_list_pic8", "st_item_list_pic1", ""},
      {"set save equips1 = 6\n", "st_item_list_pic8", "", "st_item_list_pic1"},
      {"set save equips1 = 1\nset save equips2 = 6\n", "st_item_list_pic1", "st_item_list_pic8",
       ""},
      {"set save equips1 = 2\nset save equips2 = 3\nset save equips3 = 4\n", "st_item_list_pic4",
       "st_item_list_pic9", "st_item_list_pic3"},
  };
  for (const Case& c : cases) {
    std::string text =
        std::string(c.equips) + "race levels 1 1\ncall topbar.ShowPage map_lv_info\n";
    const char* images[] = {c.first, c.second, c.third};
    for (int i = 0; i < 3; ++i) {
      // A random offer has no fixed image to expect, so its position is left unchecked. The
      // controls count from 1: images[0] belongs to item_icon_mi_1.
      if (*images[i] == '\0') continue;
      text += "expect control map_lv_info.item_icon_mi_" + std::to_string(i + 1) + " symbol " +
              images[i] + "\n";
    }
    ExpectPasses(text);
  }
}

// Item 6 costs 50 crystals, taking 60 down to 10. It raises items6 but leaves equips1 at 0, while
// item 1 goes into that empty slot. The last tap asks for item 6 again with too few crystals left,
// so items6 stays at 1.
TEST(LevelInfo, BuyingAddsOneEquipsAnythingButTheTransformAndSaves) {
  ExpectPasses(
      "set save crystal = 60\nrace levels 1 1\ncall topbar.ShowPage map_lv_info\n"
      "tap map_lv_info.btn_item_mi_1\nexpect save items6 = 1\nexpect save equips1 = 0\n"
      "expect save crystal = 10\nexpect record Save\n"
      "tap map_lv_info.btn_item_mi_2\nexpect save items1 = 1\nexpect save equips1 = 1\n"
      "expect control map_lv_info.item_num_mi_2 text 1\n"
      // Too few crystals: the shop on its crystal tab, nothing bought.
      "tap map_lv_info.btn_item_mi_1\nexpect save items6 = 1\nexpect page shop open\n");
}

// A row with fewer than three targets fills what it can and leaves the rest empty,
// not showing what an earlier level wrote there.
TEST(LevelInfo, UnusedTargetControlsAreCleared) {
  // A single Scenario is kept for both parts, because the table row has to change after the page
  // has shown the full level.
  Scenario s;
  // This part puts a 5 in the second target's control. Without it the later checks for empty text
  // could pass on controls that had never been filled.
  ASSERT_EQ(s.Play(std::string(kStart) +
                   "set save tutorial1 = 1\nrace levels 1 1\ncall topbar.ShowPage map_lv_info\n"
                   "expect control map_lv_info.lvinfo_target_num_2 text 5\n"),
            0)
      << s.err.str();
  // The loader refuses such a row, so the test shortens a loaded one to its first target.
  auto* row = const_cast<data::LevelRow*>(s.session.game().tables.exl_level_data.Find(1, 1));
  ASSERT_NE(row, nullptr);
  // Only non-zero targets raise kept, so the first one stays and those after it become 0. Of the
  // 6, 5 and 110s that this level shows, the 6 remains.
  int kept = 0;
  for (double& target : row->target)
    if (target != 0 && ++kept > 1) target = 0;
  // Going through main_page leaves the level page, so the second ShowPage is a new visit that
  // reads the shortened row.
  EXPECT_EQ(
      s.Play("race levels 1 1\ncall topbar.ShowPage main_page\ncall topbar.ShowPage map_lv_info\n"
             "expect control map_lv_info.lvinfo_target_num_1 text 6\n"
             "expect control map_lv_info.target_2_lv_info symbol \"\"\n"
             "expect control map_lv_info.lvinfo_target_num_2 text \"\"\n"
             "expect control map_lv_info.target_3_lv_info symbol \"\"\n"
             "expect control map_lv_info.lvinfo_target_num_3 text \"\"\n"),
      0)
      << s.err.str();
}

// The single star saved for level 1-1 lights the first icon, win_star_a, and leaves the second at
// win_star_n. The 110s checks that a time target carries its unit.
TEST(LevelInfo, TargetsShowNamesNumbersAndStars) {
  struct Case {
    const char* level;
    const char* expectations;
  };
  const Case cases[] = {
      {"1 1",
       "expect control map_lv_info.lvinfo_target_num_3 text 110s\n"
       "expect control map_lv_info.win_star_lv_1 symbol win_star_a\n"
       "expect control map_lv_info.win_star_lv_2 symbol win_star_n\n"},
      // The no-damage target shows its name and no number.
      {"2 4",
       "expect control map_lv_info.target_2_lv_info symbol lvinfo_target_hurt\n"
       "expect control map_lv_info.lvinfo_target_num_2 text \"\"\n"},
  };
  for (const Case& c : cases)
    ExpectPasses(std::string("set save star_1_1 = 1\nrace levels ") + c.level +
                 "\ncall topbar.ShowPage map_lv_info\n" + c.expectations);
}

// The 60 frames after the tap give a race time to begin, so the page still being open shows that
// none did. Cancel must lead to map_lv even though this script never opened that list.
TEST(LevelInfo, NoEnergyStartsNothingAndCancelGoesBackToTheList) {
  ExpectPasses(
      "set save tired = 0\nrace levels 1 1\ncall topbar.ShowPage map_lv_info\n"
      "tap map_lv_info.btn_start_map_lv_info\nframes 60\nexpect page map_lv_info open\n"
      "expect control map_lv_info.core hidden\n"
      "tap map_lv_info.btn_cancel_map_lv_info\nexpect page map_lv open\n");
}

// Challenge set-up: a player past the first race, on a day with stars and a bank.
std::string Challenge(int day, int stars_today, int gold) {
  const std::string d = std::to_string(day);
  // Challenge(4, 2, 0) sets challengeday to 4 and challengestar4 to 2. The 100 gold is a known
  // start that makes a payment visible. ShowPage comes last, so lines added after this string act
  // on an open page.
  return "set save tutorial1 = 1\nset save challengeday = " + d + "\nset save challengestar" + d +
         " = " + std::to_string(stars_today) +
         "\nset save challengegold = " + std::to_string(gold) +
         "\nset save gold = 100\ncall topbar.ShowPage daily_battle\n";
}

// In day_star_4_2 the first number is the day and the second the star. Two stars on day 4
// therefore light day_star_4_2 and leave day_star_4_3 at win_star_n.
TEST(DailyChallenge, TodaysCellIsLitAndEachDayShowsItsStars) {
  struct Case {
    int day, stars;
    const char* expectations;
  };
  const Case cases[] = {
      {1, 0,
       "expect control daily_battle.day_c_1.day_c_effect visible\n"
       "expect control daily_battle.day_c_1.day_star_1_1 symbol win_star_n\n"},
      // Earlier days keep theirs; a later day cannot have any yet.
      {4, 2,
       "expect control daily_battle.day_c_4.day_c_effect visible\n"
       "expect control daily_battle.day_c_4.day_star_4_2 symbol win_star_a\n"
       "expect control daily_battle.day_c_4.day_star_4_3 symbol win_star_n\n"
       "expect control daily_battle.day_c_2.day_star_2_3 symbol win_star_a\n"
       "expect control daily_battle.day_c_5.day_star_5_1 symbol win_star_n\n"},
      {7, 3, "expect control daily_battle.day_c_7.day_star_7_3 symbol win_star_a\n"},
  };
  // Day 2's stars are set ahead of Challenge, whose last line opens the page, so they are in the
  // save when the cells are filled.
  for (const Case& c : cases)
    ExpectPasses("set save challengestar2 = 3\n" + Challenge(c.day, c.stars, 0) + c.expectations);
  // The highlight moves with the day on the next visit.
  ExpectPasses(Challenge(2, 0, 0) +
               "set save challengeday = 3\ncall topbar.ShowPage main_page\n"
               "call topbar.ShowPage daily_battle\n"
               "expect control daily_battle.day_c_3.day_c_effect visible\n");
}

// Each unpaid case misses one condition of the paid one, day 7 with 300 in the bank: two have the
// wrong day, one an empty bank.
TEST(DailyChallenge, GoldIsPaidOnlyOnDaySevenFromABankAboveZero) {
  struct Case {
    int day, gold;
    bool paid;
  };
  const Case cases[] = {{6, 300, false}, {7, 0, false}, {7, 300, true}, {1, 300, false}};
  for (const Case& c : cases) {
    // For day 7 with 300 the bank ends at 0 and the gold at 100 + 300 = 400. For day 6 with 300
    // both stay as they were, 300 and 100.
    const std::string bank = std::to_string(c.paid ? 0 : c.gold);
    const std::string gold = std::to_string(c.paid ? 100 + c.gold : 100);
    ExpectPasses(Challenge(c.day, 0, c.gold) + "tap daily_battle.btn_gold_dc\n" +
                 (c.paid ? "expect record Save\n" : "expect online tip 4\n") +
                 "expect save challengegold = " + bank + "\nexpect save gold = " + gold +
                 "\nexpect control daily_battle.daily_gold text " + bank + "\n");
  }
}

// With 0 stars today the start button opens the level page, and the secondary level equals the
// day, 5. Once challengestar5 is 2 and the page has been left and shown again, the same tap gives
// tip 6 and opens nothing.
TEST(DailyChallenge, TodayStaysOpenUntilItHasStars) {
  // A lost race leaves today open: its race, on today's secondary level.
  ExpectPasses(Challenge(5, 0, 0) +
               "set save star_1_1 = 2\ntap daily_battle.btn_start_dc\n"
               "expect page map_lv_info open\nexpect career main 200\n"
               "expect career secondary 5\n"
               "expect control map_lv_info.win_star_lv_1 symbol win_star_n\n"
               "tap map_lv_info.btn_cancel_map_lv_info\nexpect page daily_battle open\n"
               // A second race earned 2 stars: today is closed.
               "set save challengestar5 = 2\ncall topbar.ShowPage main_page\n"
               "call topbar.ShowPage daily_battle\n"
               "expect control daily_battle.day_c_5.day_star_5_2 symbol win_star_a\n"
               "tap daily_battle.btn_start_dc\nexpect online tip 6\n"
               "expect page map_lv_info closed\n");
}

// Nine stars on map 1 come first, then a tap on its cup makes the career a league. Only from that
// state does the later false show that opening the daily page ended the cup round. The button and
// key 27 get separate runs, as each leaves the page.
TEST(DailyChallenge, TheChallengeIsNeverACupRoundAndBackGoesToTheHub) {
  for (const char* back : {"tap daily_battle.btn_back\n", "key 27\n"})
    ExpectPasses(
        "set save tutorial1 = 1\nset save star_1_1 = 3\nset save star_1_2 = 3\n"
        "set save star_1_3 = 3\ncall topbar.ShowPage map\ntap map.btn_map_1#1\n"
        "tap map_lv.btn_map_cup#100\nexpect career league true\n"
        "call topbar.ShowPage daily_battle\nexpect career league false\n" +
        std::string(back) + "expect page main_page open\nexpect page daily_battle closed\n");
}

}  // namespace
