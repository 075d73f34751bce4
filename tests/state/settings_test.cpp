/*
 * Checks the settings handed to the game from outside: the gift lists, the sound switch and the
 * channel numbers, followed by the player's completion percentages. SetZvCtrl takes an optional
 * text with lists separated by spaces; in each list the first number is the mode and the rest are
 * gift indexes. Lists the text does not reach keep their earlier content, so calls build on one
 * another.
 */
#include <gtest/gtest.h>

#include "support/game_fixture.hpp"

namespace {

using testing_support::GameFixture;

TEST(ZvCtrl, DefaultListsAndAPartialReplacement) {
  GameFixture f;
  auto& g = f.game();
  EXPECT_TRUE(g.ZvCtrl.gifts.empty());
  // Without a text the five default lists are filled in.
  g.SetZvCtrl(std::nullopt, 5, 0, 0, 0);
  ASSERT_EQ(g.ZvCtrl.gifts.size(), 5u);
  EXPECT_EQ(state::GetZVGiftsList(g.ZvCtrl.List(1)).indexes, (std::vector<int>{1, 4, 6, 10}));
  EXPECT_EQ(state::GetZVGiftsList(g.ZvCtrl, 5).indexes, (std::vector<int>{3, 10, 6, 8, 7, 11}));

  // The text gives list 1 mode 0 with index 1 and list 2 mode 1 with indexes 2 and 3. Lists 3 to 5
  // are not in it.
  g.SetZvCtrl("0_1 1_2_3", 2, 1, 1, 1);
  EXPECT_EQ(g.ZvCtrl.List(1)->Mode(), 0);
  EXPECT_EQ(g.ZvCtrl.List(2)->Mode(), 1);
  EXPECT_EQ(state::GetZVGiftsList(g.ZvCtrl.List(2)).indexes, (std::vector<int>{2, 3}));
  EXPECT_EQ(state::GetZVGiftsList(g.ZvCtrl.List(3)).indexes,
            (std::vector<int>{5, 7, 9, 10, 11, 12}));  // kept from before
  EXPECT_EQ(g.ZvCtrl.getfont, 2);
  EXPECT_EQ(g.ZvCtrl.finger, 1);
  EXPECT_TRUE(state::GetZVGiftsList(g.ZvCtrl, std::nullopt).indexes.empty());
  EXPECT_TRUE(state::GetZVGiftsList(g.ZvCtrl, 9).indexes.empty());
  g.SetZvCtrl("1_4_x_6", 5, 0, 0, 0);  // a number that is not one ends the list
  EXPECT_EQ(state::GetZVGiftsList(g.ZvCtrl.List(1)).indexes, (std::vector<int>{4}));
  // Numbers that name no gift index, or that no number can hold, end the list as well.
  g.SetZvCtrl("1_4_13_6 1_0_2 1_-3 1_99999999999_2 1_12", 5, 0, 0, 0);
  // Indexes run from 1 to 12. In list 1 the 13 ends the reading, so the valid 6 after it is
  // dropped as well; list 2 ends at its leading 0 and stays empty.
  EXPECT_EQ(state::GetZVGiftsList(g.ZvCtrl, 1).indexes, (std::vector<int>{4}));
  EXPECT_TRUE(state::GetZVGiftsList(g.ZvCtrl, 2).indexes.empty());
  EXPECT_TRUE(state::GetZVGiftsList(g.ZvCtrl, 3).indexes.empty());
  EXPECT_TRUE(state::GetZVGiftsList(g.ZvCtrl, 4).indexes.empty());
  EXPECT_EQ(state::GetZVGiftsList(g.ZvCtrl, 5).indexes, (std::vector<int>{12}));
}

TEST(Settings, SoundEnableHandsBothVolumesToTheShell) {
  GameFixture f;
  f.game().SetSoundEnable(false);
  EXPECT_TRUE(f.bridge().record().Contains("SetMusicVolume 0"));
  EXPECT_TRUE(f.bridge().record().Contains("SetSoundVolume 0"));
  f.game().SetChannelNum("10000008");
  f.game().SetChannelSub("CMCC_MM");
  EXPECT_EQ(f.game().ChannelNum, "10000008");
  EXPECT_EQ(f.game().ChannelSub, "CMCC_MM");
}

TEST(PlayerData, PercentsAndDeblocking) {
  GameFixture f;
  auto& p = f.game().playerdata;
  // One car of 14 is 7.14 percent, cut to 7, and one racer of 5 is 20.
  EXPECT_EQ(p.GetCarsAndRolesPercent(), (std::pair<int, int>{7, 20}));
  p.m_giftcodetime["gift_4"] = 5;
  p.GiftCodeTime();
  // The stored time of 5 is long past on the fixture's clock, so the entry goes back to 0.
  EXPECT_EQ(p.m_giftcodetime["gift_4"], 0);
  p.Deblocking();
  EXPECT_EQ(p.GetCarsAndRolesPercent(), (std::pair<int, int>{100, 100}));
  EXPECT_EQ(p.m_gold, 0);
  EXPECT_EQ(p.m_tutorial_level, (std::vector<int>(6, 1)));
}

}  // namespace
