// The lucky shop in the top bar and the prize pop-up: free draws by stars, paid single
// and ten draws with scripted rolls, and the cups' and maps' prizes, granted or previewed.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "career/career_links.hpp"
#include "economy/luck_shop_item.hpp"
#include "economy/luckshop.hpp"
#include "economy/shop_pages.hpp"
#include "support/shop_fixture.hpp"
#include "support/stars.hpp"

namespace {

// Plays the lucky shop with a scripted random source and reads the prizes back from the pop-up's
// cells. A draw takes its random numbers from the bridge in a fixed order: the sequence first,
// then what each word of that sequence needs. A test must therefore queue its rolls in that same
// order before it calls the draw, or later words receive the wrong numbers. The pop-up both shows
// the prizes and adds them to the player data, except in a preview. Gold, crystals and items start
// at zero, so balances can be compared with the prizes directly.
class LuckyShopTest : public testing_support::ShopTest {
 protected:
  LuckyShopTest() {
    game().playerdata.m_gold = 0;
    game().playerdata.m_crystal = 0;
    game().Prop.m_items = {};
  }
  economy::LuckShop& page() { return game().pages.shop.luckshop; }
  economy::LuckShopItem& pop() { return game().pages.shop.luck_shop_item; }
  void Stars(int n) { testing_support::SetStars(game(), n); }

  void Open() {
    OpenTopbar();
    topbar().ShowPage("lucky_shop");
  }
  // Queues the uniform draw that makes RandomInt(min, max) give v.
  void Roll(int v, int min, int max) {
    // Places v on the scale from 0 to 1: 3 out of 1 to 6 becomes (3 - 1) / (6 - 1) = 0.4. A range
    // of one value would divide by zero, so it queues 0. v has to lie within min and max.
    bridge().QueueUniform(max == min ? 0.0 : static_cast<double>(v - min) / (max - min));
  }
  void Roll100(int v) { Roll(v, 1, 100); }
  // An item word takes two rolls, the kind before the count; swapped, they would be scaled to the
  // wrong ranges.
  void Item(int id, int count) {
    Roll(id, 1, 6);
    Roll(count, 1, 3);
  }
  struct Cell {
    std::string icon;
    std::string amount;
    bool operator==(const Cell&) const = default;
  };
  // The shown cells in order.
  std::vector<Cell> Cells() {
    std::vector<Cell> out;
    for (int i = 1; i <= economy::LuckShopItem::kCells; ++i) {
      platform::Control& cell = Node("lucky_shop_item.st_item_pop_" + std::to_string(i));
      // Hidden cells are skipped, so an index into the result is the place among the shown cells
      // and not the number in the control's name.
      if (!cell.IsVisible()) continue;
      out.push_back({static_cast<host::UiNode*>(cell.Child(1))->symbol,
                     static_cast<host::UiNode*>(cell.Child(2))->text});
    }
    return out;
  }
  bool Free() { return Shows("lucky_shop.luck_free"); }
  // Returns a word no number can equal when the group is hidden, so a stale text in the hidden
  // label is not taken for a count.
  std::string StarsNeeded() {
    return Shows("lucky_shop.luck_star_group")
               ? static_cast<host::UiNode&>(Node("lucky_shop.luck_star")).text
               : "hidden";
  }
};

TEST_F(LuckyShopTest, FreeDrawsFollowTheStarStagesAndTheNextFreeDraw) {
  struct Case {
    int stars, luckstage;
    bool free;
    // luckstage is the next free draw to take, and the text is what its star threshold still
    // lacks: stage 2 needs 10, so 5 stars leave 5; stage 4 needs 40, so 39 leave 1. At stage 6 no
    // free draw remains and nothing is shown, however many stars there are.
    std::string needed;
  } cases[] = {{0, 1, true, "hidden"},  {5, 2, false, "5"},      {39, 4, false, "1"},
               {40, 4, true, "hidden"}, {60, 2, true, "hidden"}, {180, 6, false, "hidden"}};
  for (const Case& c : cases) {
    Stars(c.stars);
    game().playerdata.m_luckstage = c.luckstage;
    Open();
    EXPECT_EQ(Free(), c.free) << c.stars << " " << c.luckstage;
    EXPECT_EQ(Shows("lucky_shop.lucky_cry_1"), !c.free) << c.stars;
    EXPECT_EQ(StarsNeeded(), c.needed) << c.stars << " " << c.luckstage;
    // Leaves the page, so that the next round's Open shows it anew with the changed stars and
    // stage.
    topbar().ShowPage("main_page");
  }
}

TEST_F(LuckyShopTest, ANewPlayersFirstDrawIsFreeAndShowsTwoPrizes) {
  Stars(3);
  Open();
  Forget();
  // Queued all the same, because the draw consumes it; without it the item's kind would be read
  // from the wrong roll.
  Roll(2, 1, 4);  // the sequence number a single draw does not use
  Item(3, 2);
  Tap("lucky_shop.btn_luck_one");
  EXPECT_TRUE(ui().IsOpen("lucky_shop_item"));
  // The second prize, one of item 6, has no roll queued for it: it is a fixed extra of this first
  // draw.
  EXPECT_EQ(Cells(), (std::vector<Cell>{{"st_item_list_pic9", "2"}, {"st_item_list_pic8", "1"}}));
  EXPECT_EQ(game().Prop.Count(3), 2);
  EXPECT_EQ(game().Prop.Count(6), 1);
  EXPECT_EQ(game().playerdata.m_luckstage, 2);
  EXPECT_EQ(game().playerdata.m_crystal, 0);
  EXPECT_EQ(Recorded("Save").size(), 1u);
  EXPECT_EQ(static_cast<host::UiNode&>(Node("lucky_shop_item.lucky_title")).symbol, "lucky_sp_zi");
  // The next one costs 50 crystals, and waits for 10 stars to be free again.
  EXPECT_FALSE(Free());
  // The threshold is 10 and the player has 3 stars.
  EXPECT_EQ(StarsNeeded(), "7");
  Tap("lucky_shop_item.btn_enter_lsi");
  EXPECT_FALSE(ui().IsOpen("lucky_shop_item"));
  // One crystal short of the price: the draw is refused, the shop opens on tab 1, and neither the
  // crystals nor the stage change.
  game().playerdata.m_crystal = 49;
  EXPECT_EQ(page().Event_Luck_One(platform::FromCode{}), 0);
  EXPECT_FALSE(ui().IsOpen("lucky_shop_item"));
  EXPECT_EQ(ShownTab(), 1);
  EXPECT_EQ(game().playerdata.m_crystal, 49);
  EXPECT_EQ(page().Event_Luck_Ten(platform::FromCode{}), 0);
  EXPECT_EQ(game().playerdata.m_luckstage, 2);
}

TEST_F(LuckyShopTest, StagesReachedTogetherGiveThatManyFreeDrawsInARow) {
  Stars(60);
  game().playerdata.m_luckstage = 2;
  Open();
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(Free()) << i;
    // The player has no crystals, so a draw that was not free would be refused and return 0.
    ASSERT_EQ(page().Event_Luck_One(platform::FromCode{}), 1);
  }
  EXPECT_EQ(game().playerdata.m_luckstage, 6);
  EXPECT_FALSE(Free());
  EXPECT_EQ(StarsNeeded(), "hidden");
  EXPECT_EQ(game().playerdata.m_crystal, 0);
}

// Ten draws of sequence 1: crystal, crystal, crystal, gold, four items, crystal, shape.
TEST_F(LuckyShopTest, TenDrawsPayTheRolledRowsAndAlwaysOneRowFourCrystalPrize) {
  // The crystal rolls sit on the edges of their rows: 1 to 40 pays 1, 41 to 70 pays 2, 71 to 92
  // pays 5 and 93 to 99 pays 20, which is row 4. A 100 rolls again from 1 to 20, where 1 keeps the
  // 500 and anything else falls back to row 4. The 500 does not count as row 4, so the last
  // crystal is still sure to be 20 after it; a fallback does count, so the last one is rolled.
  struct Case {
    const char* what;
    std::vector<int> crystal_rolls;  // the three first crystal words, then any later rolls
    int gold_roll;
    std::vector<std::string> crystals;  // the four crystal cells
    std::string gold;
  } cases[] = {
      {"no row 4 before the last: the last is sure", {40, 41, 92}, 40, {"1", "2", "5", "20"}, "99"},
      {"row 4 rolled early: the last rolls too", {93, 1, 70, 71}, 41, {"20", "1", "2", "5"}, "199"},
      {"row 4 up to 99", {99, 71, 1, 100, 2}, 90, {"20", "5", "1", "20"}, "299"},
      {"the top roll kept by a second roll of 1",
       {100, 1, 1, 1},
       91,
       {"500", "1", "1", "20"},
       "399"},
      {"the top roll falls back to row 4", {100, 7, 1, 1, 1}, 98, {"20", "1", "1", "1"}, "499"},
  };
  for (const Case& c : cases) {
    // Exactly the price of ten draws, so what remains afterwards is the winnings alone.
    game().playerdata.m_crystal = 500;
    game().playerdata.m_gold = 0;
    Open();
    Roll(1, 1, 4);
    std::size_t roll = 0;
    const auto crystal = [&] {
      const int r = c.crystal_rolls[roll++];
      Roll100(r);
      // A top roll consumes a second number at once, before the next word's roll.
      if (r == 100) Roll(c.crystal_rolls[roll++], 1, 20);
    };
    for (int i = 0; i < 3; ++i)
      crystal();
    Roll100(c.gold_roll);
    for (int i = 0; i < 4; ++i)
      Item(1 + i, 3);
    // A sure last prize takes no roll. Queueing one anyway would leave it over and shift the rolls
    // of the next case.
    if (roll < c.crystal_rolls.size()) crystal();
    ASSERT_EQ(page().Event_Luck_Ten(platform::FromCode{}), 1) << c.what;
    const std::vector<Cell> cells = Cells();
    ASSERT_EQ(cells.size(), 10u) << c.what;
    // Cell 8 is the crystal word after the four items; cells 0 to 2 are the ones that open the
    // sequence.
    const std::vector<std::string> got = {cells[0].amount, cells[1].amount, cells[2].amount,
                                          cells[8].amount};
    EXPECT_EQ(got, c.crystals) << c.what;
    EXPECT_EQ(cells[3], (Cell{"st_item_list_pic7", c.gold})) << c.what;
    EXPECT_EQ(cells[4], (Cell{"st_item_list_pic1", "3"})) << c.what;
    EXPECT_EQ(cells[9], (Cell{"st_item_list_pic8", "10"})) << c.what;
    long long paid = 0;
    for (const std::string& a : got)
      paid += std::stoll(a);
    EXPECT_EQ(game().playerdata.m_crystal, paid) << c.what;
    EXPECT_EQ(game().playerdata.m_gold, std::stoi(c.gold)) << c.what;
    Tap("lucky_shop_item.btn_enter_lsi");
  }
  // Five cases with ten of item 6 each. Item 2 comes once per case, three at a time: 5 x 3 = 15.
  EXPECT_EQ(game().Prop.Count(6), 50);
  EXPECT_EQ(game().Prop.Count(2), 15);
}

TEST_F(LuckyShopTest, TheSequenceOfATenDrawIsRolledAmongTheFour) {
  // Sequence 4 holds three gold words: cells 3 to 5 show gold.
  game().playerdata.m_crystal = 500;
  Open();
  // Only the sequence is scripted; the prizes' own rolls are left open, so the checks look at
  // icons and not at amounts.
  Roll(4, 1, 4);
  ASSERT_EQ(page().Event_Luck_Ten(platform::FromCode{}), 1);
  const std::vector<Cell> cells = Cells();
  ASSERT_EQ(cells.size(), 10u);
  for (int i : {2, 3, 4})
    EXPECT_EQ(cells[static_cast<std::size_t>(i)].icon, "st_item_list_pic7") << i;
  EXPECT_EQ(cells[5].icon == "st_item_list_pic7", false);
}

TEST_F(LuckyShopTest, CupAndMapPrizesAreGrantedOrOnlyShown) {
  auto& pd = game().playerdata;
  // Car 3 is entry 2; it starts unowned, so that the grant can be seen.
  pd.m_cars[2] = 0;
  // A preview of cup 1 shows its prizes and changes nothing.
  ui().OpenWindow("lucky_shop_item");
  Forget();
  career::ShowCupPrizes(game(), 100, true);
  const std::vector<Cell> cup = {
      {"st_item_list_pic7", "5000"}, {"st_item_list_pic1", "3"}, {"st_item_list_xuan3", "1"}};
  EXPECT_EQ(Cells(), cup);
  EXPECT_EQ(static_cast<host::UiNode&>(Node("lucky_shop_item.lucky_title")).symbol, "gjjp_zi");
  EXPECT_EQ(pd.m_gold, 0);
  EXPECT_EQ(pd.m_cars[2], 0);
  EXPECT_EQ(game().Prop.Count(1), 0);
  EXPECT_TRUE(Recorded("Save").empty());
  // Paid: 5000 gold, three missiles and car 3; once owned the car is not granted again.
  for (int round = 0; round < 2; ++round) {
    career::ShowCupPrizes(game(), 100, false);
    EXPECT_EQ(Cells(), cup);
  }
  // Gold and missiles are paid in both rounds, while the car stays at 1. Its cell is shown the
  // second time too.
  EXPECT_EQ(pd.m_gold, 10000);
  EXPECT_EQ(game().Prop.Count(1), 6);
  EXPECT_EQ(pd.m_cars[2], 1);
  EXPECT_EQ(Recorded("Save").size(), 2u);
  // Map 6: 10 crystals, twice 1000 gold and three each of items 1 to 3.
  career::ShowMapPrizes(game(), 12, false);
  // Two gold words stay two cells and are not added together, though both are paid: 10000 + 2 x
  // 1000 = 12000.
  EXPECT_EQ(Cells(), (std::vector<Cell>{{"st_item_list_pic6", "10"},
                                        {"st_item_list_pic7", "1000"},
                                        {"st_item_list_pic7", "1000"},
                                        {"st_item_list_pic1", "3"},
                                        {"st_item_list_pic4", "3"},
                                        {"st_item_list_pic9", "3"}}));
  EXPECT_EQ(pd.m_crystal, 10);
  EXPECT_EQ(pd.m_gold, 12000);
  EXPECT_EQ(static_cast<host::UiNode&>(Node("lucky_shop_item.lucky_title")).symbol, "lucky_sp_zi");
}

TEST_F(LuckyShopTest, AWordThatNamesNothingLeavesItsCellEmptyAndCountsSaturate) {
  // A copy, so the changed sequence does not reach the game's own tables.
  data::PrizeTable table = game().tables.prizes.top_gift;
  table.sequences[1] = {"car_99", "role_7", "item_3"};
  game().Prop.Count(3) = std::numeric_limits<int>::max() - 1;
  ui().OpenWindow("lucky_shop_item");
  pop().SetItems(1, &table, false);
  // The two unknown words leave cells 1 and 2 hidden and do not stop the third. It shows the full
  // prize of 3 although only 1 still fits into the count.
  EXPECT_EQ(Cells(), (std::vector<Cell>{{"st_item_list_pic9", "3"}}));
  EXPECT_FALSE(Node("lucky_shop_item.st_item_pop_1").IsVisible());
  EXPECT_EQ(game().Prop.Count(3), std::numeric_limits<int>::max());
  EXPECT_TRUE(game().log.Contains("car_key is no car_99"));
}

TEST_F(LuckyShopTest, BackAndTheBackKeyShowTheHubAndDropTheBanner) {
  Open();
  EXPECT_TRUE(bridge().record().Contains("EventNotice ui_click_lucky_shop"));
  EXPECT_FALSE(Recorded("SystemRequest 21").empty());
  Tap("lucky_shop.btn_back");
  EXPECT_EQ(topbar().m_cur_page, Page("main_page"));
  EXPECT_FALSE(Recorded("SystemRequest 22").empty());
  topbar().ShowPage("lucky_shop");
  // The key goes straight to the page's handler, which returns 1 for a key it has used.
  EXPECT_EQ(page().EventKeyUp(27), 1);
  EXPECT_EQ(topbar().m_cur_page, Page("main_page"));
}

}  // namespace

namespace {

class ChampionRewardTest : public testing_support::ShopTest {};

TEST_F(ChampionRewardTest, EachOpeningPlaysItsAnimationFromTheStartAndEnterCloses) {
  for (int visit = 0; visit < 2; ++visit) {
    ui().OpenWindow("champion_reward");
    const host::UiAnimation* played =
        static_cast<host::UiNode*>(ui().LoadedPage("champion_reward"))->Animation();
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(played->name, "lucky_pop_item");
    // Read before any frame runs. The five frames below move the animation on, so one that merely
    // resumed would not be at 0 on the second visit.
    EXPECT_DOUBLE_EQ(played->time, 0.0);
    Frames(5);
    Tap("champion_reward.btn_enter_cr");
    EXPECT_FALSE(ui().IsOpen("champion_reward"));
  }
}

}  // namespace
