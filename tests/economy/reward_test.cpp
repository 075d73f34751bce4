// The reward page hosted by the top bar: the task and achievement tabs, each bar's
// progress, reward and claim button, the claim order and what a claim pays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/reward.hpp"
#include "economy/shop_pages.hpp"
#include "support/shop_fixture.hpp"
#include "ui/controls/button.hpp"

namespace {

class RewardTest : public testing_support::ShopTest {
 protected:
  RewardTest() {
    game().Task.m_taskids = {1, 3, 5};
    game().playerdata.m_gold = 0;
    game().playerdata.m_crystal = 0;
  }
  economy::Reward& page() { return game().pages.shop.reward; }
  void Open() {
    OpenTopbar();
    topbar().ShowPage("reward");
  }
  platform::Control& List() { return Node("reward.list_reward"); }
  // The claim-button ids of the bars in list order.
  std::vector<int> Order() {
    std::vector<int> ids;
    for (int i = 0; i < List().ChildCount(); ++i)
      ids.push_back(
          platform::BehaviourAs<ui::Button>(List().Child(i)->Find("btn_task_reward_get"))->GetID());
    return ids;
  }
  platform::Control& Bar(int list_index) { return *List().Child(list_index); }
  std::string Text(platform::Control& bar, const char* name) {
    return static_cast<host::UiNode*>(bar.Find(name))->text;
  }
  std::string Symbol(platform::Control& bar, const char* name) {
    return static_cast<host::UiNode*>(bar.Find(name))->symbol;
  }
  bool Enabled(platform::Control& bar) { return bar.Find("btn_task_reward_get")->IsInputEnabled(); }
  void Claim(int list_index) {
    const platform::Vec2 c = Bar(list_index).Find("btn_task_reward_get")->ScreenPosition();
    Begin(c.x, c.y);
    End(c.x, c.y);
  }
};

TEST_F(RewardTest, ATaskAtItsCountPaysOnceAndShowsClaimed) {
  game().Task.Entry(1).stage = 4;  // task_reshen_name, 4 of 4, 300 gold
  game().Task.Entry(3).stage = 1;  // 1 of 2, crystals
  Open();
  EXPECT_EQ(Order(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Symbol(Bar(0), "bar_name"), "task_reshen_name");
  EXPECT_EQ(Text(Bar(0), "bar_nownum"), "4");
  EXPECT_EQ(Text(Bar(0), "reward_num"), "300");
  EXPECT_EQ(Symbol(Bar(0), "reward_icon"), "st_item_list_pic7");
  EXPECT_EQ(Symbol(Bar(1), "bar_img"), "img_cry");
  EXPECT_TRUE(Enabled(Bar(0)));
  EXPECT_FALSE(Enabled(Bar(1)));
  EXPECT_EQ(Symbol(Bar(1), "btn_task_reward_get"), "reward_btn_3");
  Claim(0);
  EXPECT_EQ(game().playerdata.m_gold, 300);
  EXPECT_EQ(game().Task.Entry(1).stage, 5);
  EXPECT_EQ(Text(Bar(0), "bar_nownum"), "4");
  EXPECT_FALSE(Enabled(Bar(0)));
  EXPECT_EQ(Symbol(Bar(0), "btn_task_reward_get"), "reward_btn_2");
  EXPECT_TRUE(bridge().record().Contains("Save"));
  // Again, from code or with a stale id: nothing more.
  for (int id : {1, 2, 0, 4, -1})
    EXPECT_EQ(page().Event_Get(platform::FromCode{id, 0}), 0) << id;
  EXPECT_EQ(game().playerdata.m_gold, 300);
}

TEST_F(RewardTest, AchievementsListClaimableThenUnfinishedThenClaimed) {
  auto& a = game().Achievement;
  a.Entry(1) = {5, 1};   // claimed
  a.Entry(2) = {15, 0};  // claimable since the last recount
  a.Entry(3) = {29, 0};  // unfinished
  a.Entry(4) = {1000, 0};
  Open();
  Tap("reward.tag_achive_reward");
  const std::vector<int> order = Order();
  ASSERT_EQ(order.size(), 19u);
  EXPECT_EQ(order.front(), 2);
  EXPECT_EQ(order.back(), 1);
  Claim(0);  // achievement 2: 3000 gold
  EXPECT_EQ(game().playerdata.m_gold, 3000);
  EXPECT_EQ(a.Entry(2).stage, 1);
  // The claimed one joins the end, its button keeps its position as id.
  EXPECT_EQ(Order().back(), 2);
  EXPECT_EQ(Order()[order.size() - 2], 1);
  // Reopening starts on the task tab.
  topbar().ShowPage("main_page");
  topbar().ShowPage("reward");
  EXPECT_EQ(Order().size(), 3u);
  EXPECT_EQ(page().tab, economy::Reward::kTaskTab);
}

TEST_F(RewardTest, CloseAndBackShowTheHub) {
  Open();
  Tap("reward.btn_reward_close");
  EXPECT_EQ(topbar().m_cur_page, Page("main_page"));
  topbar().ShowPage("reward");
  EXPECT_EQ(page().EventKeyUp(27), 1);
  EXPECT_EQ(topbar().m_cur_page, Page("main_page"));
}

}  // namespace
