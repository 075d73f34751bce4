/*
 * Lists daily tasks or achievements on a shared set of bars and pays out completed ones. Both tabs
 * go through RowAt, which turns a bar position into a table row, a progress number and a claim
 * state; Fill draws from that, and Event_Get asks it again before paying. The tab field decides
 * how a position is read, so it is set before each Fill. A claim marks the entry, adds the
 * currency, redraws the list and then saves.
 */
#include "economy/reward.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "economy/shop_pages.hpp"
#include "game.hpp"
#include "ui/controls/button.hpp"
#include "ui/controls/listcontrol.hpp"
#include "ui/controls/radiobutton.hpp"
#include "ui/item_icons.hpp"
#include "ui/pages/shell_pages.hpp"

namespace economy {

namespace {

constexpr const char* kClaimButton = "btn_task_reward_get";

void SetText(platform::Control& bar, const char* name, int value) {
  if (platform::Control* c = bar.Find(name)) c->SetText(std::to_string(value));
}

void SetSymbol(platform::Control& bar, const char* name, std::string_view symbol) {
  if (platform::Control* c = bar.Find(name)) c->SetSymbol(symbol);
}

}  // namespace

Reward::Reward(Game& g) : Page(g) {
  On("tag_task_reward", &Reward::Event_Task);
  On("tag_achive_reward", &Reward::Event_Achive);
  On(kClaimButton, &Reward::Event_Get);
  On("btn_reward_close", &Reward::Event_Close);
  OnBack(&Reward::Event_Close);
}

// Makes the bars once by cloning the page's first one. The clones are not put in the list here;
// Fill adds those that have a row to show.
void Reward::FindBars() {
  list_ = Find("list_reward");
  platform::Control* first = Find("reward_cellbar");
  if (list_ == nullptr || first == nullptr) {
    game.log.Print("reward: the page has no list with a bar");
    return;
  }
  m_bars[0] = first;
  for (int i = 1; i < kBars; ++i)
    m_bars[static_cast<std::size_t>(i)] = &ui().Clone(*first);
}

platform::Result Reward::EventActive(const platform::Caller&) {
  if (ui().InEditor()) return 1;
  if (m_bars[0] == nullptr) FindBars();
  // The tab is checked with false as second argument, and the two lines below set the tab and fill
  // the list directly.
  if (auto* task_tab = Control<ui::Radiobutton>("tag_task_reward")) task_tab->SetCheck(true, false);
  tab = kTaskTab;
  Fill();
  game.bridge.EventNotice("ui_click_reward");
  return 1;
}

const data::RewardRow* Reward::RowAt(int position, int& progress, Claim& claim) {
  if (tab == kTaskTab) {
    if (position < 1 || position > state::DailyTasks::kSlots) return nullptr;
    // A task's position is only a slot of today's list; the id stored there picks the row and the
    // entry. An achievement's position is itself the id.
    const int id = game.Task.m_taskids[static_cast<std::size_t>(position - 1)];
    const data::RewardRow* row = game.tables.exl_task_data.Row(id);
    if (row == nullptr) return nullptr;
    progress = game.Task.Entry(id).stage;
    // One counter holds both progress and claim for a task. With a count of 5, stage 4 is
    // unfinished, 5 is claimable and 6 is claimed, so any value above the count reads as already
    // paid.
    claim = progress == row->count  ? Claim::kClaimable
            : progress > row->count ? Claim::kClaimed
                                    : Claim::kUnfinished;
    return row;
  }
  if (position < 1 || position > state::Achievements::kCount) return nullptr;
  const data::RewardRow* row = game.tables.exl_achive_data.Row(position);
  if (row == nullptr) return nullptr;
  const state::AchievementEntry& entry = game.Achievement.Entry(position);
  progress = entry.num;
  // Achievements keep the claim in a separate stage field, tested first, so num may run past the
  // count and still be claimable.
  claim = entry.stage != 0          ? Claim::kClaimed
          : entry.num >= row->count ? Claim::kClaimable
                                    : Claim::kUnfinished;
  return row;
}

void Reward::ShowBar(int position, const data::RewardRow& row, int progress, Claim claim) {
  platform::Control& bar = *m_bars[static_cast<std::size_t>(position - 1)];
  SetSymbol(bar, "bar_name", row.name);
  SetSymbol(bar, "bar_info", row.info);
  // A claimed task stands at count + 1, so the cap shows 5 of 5 instead of 6 of 5.
  SetText(bar, "bar_nownum", std::min(progress, row.count));
  SetText(bar, "bar_neednum", row.count);
  const data::RewardRow::Payment pay = row.Pay();
  // A row pays one currency: gold when its gold part is not 0, otherwise crystals. Event_Get makes
  // the same choice, so the bar shows what is paid.
  const bool gold = pay.gold != 0;
  SetText(bar, "reward_num", gold ? pay.gold : pay.crystal);
  SetSymbol(bar, "reward_icon", gold ? ui::kGoldIcon : ui::kCrystalIcon);
  SetSymbol(bar, "bar_img", gold ? "img_gold" : "img_cry");
  platform::Control* get = bar.Find(kClaimButton);
  if (auto* button = platform::BehaviourAs<ui::Button>(get)) {
    button->Enable(claim == Claim::kClaimable);
    if (claim != Claim::kClaimable)
      get->SetSymbol(claim == Claim::kClaimed ? "reward_btn_2" : "reward_btn_3");
  }
}

void Reward::Fill() {
  auto* list = platform::BehaviourAs<ui::Listcontrol>(list_);
  if (list == nullptr) return;
  // The list is emptied first because the same bars are added again, possibly fewer and in a
  // different order.
  list->ClearItem();
  // Achievements go in three groups, each in their own order: claimable, unfinished, claimed.
  std::array<std::vector<platform::Control*>, 3> groups;
  for (int p = 1; p <= kBars; ++p) {
    platform::Control* bar = m_bars[static_cast<std::size_t>(p - 1)];
    // The id is the bar's position, not its place in the sorted list, so achievement 7 still sends
    // 7 when it is listed first.
    if (auto* button = platform::BehaviourAs<ui::Button>(bar->Find(kClaimButton))) button->SetID(p);
    int progress = 0;
    Claim claim = Claim::kUnfinished;
    const data::RewardRow* row = RowAt(p, progress, claim);
    // Positions past the end of the tab have no row, and their bars stay out of the list.
    if (row == nullptr) continue;
    ShowBar(p, *row, progress, claim);
    // Tasks all go into the first group and so keep their slot order.
    const std::size_t group = tab == kTaskTab               ? 0
                              : claim == Claim::kClaimable  ? 0
                              : claim == Claim::kUnfinished ? 1
                                                            : 2;
    groups[group].push_back(bar);
  }
  for (const auto& group : groups)
    for (platform::Control* bar : group)
      list->AddItem(*bar);
  list->CalcLayout();
}

int Reward::Event_Task(const platform::ControlEvent&) {
  tab = kTaskTab;
  Fill();
  return 1;
}

int Reward::Event_Achive(const platform::ControlEvent&) {
  tab = kAchievementTab;
  Fill();
  return 1;
}

int Reward::Event_Get(const platform::ControlEvent& e) {
  const int position = e.p0;
  int progress = 0;
  Claim claim = Claim::kUnfinished;
  // The state is worked out afresh from the current entries, not from what the bar last showed, so
  // a second press after a claim finds kClaimed and pays nothing.
  const data::RewardRow* row = RowAt(position, progress, claim);
  // Only a bar whose row is claimable pays: a stale or forged id pays nothing.
  if (row == nullptr || claim != Claim::kClaimable) return 0;
  // The entry is marked in the form RowAt reads back: count + 1 for a task, a nonzero stage for an
  // achievement.
  if (tab == kTaskTab)
    game.Task.Entry(game.Task.m_taskids[static_cast<std::size_t>(position - 1)]).stage =
        row->count + 1;
  else
    game.Achievement.Entry(position).stage = 1;
  const data::RewardRow::Payment pay = row->Pay();
  Shop& shop = game.pages.shop.shop;
  if (pay.gold != 0)
    shop.ChangeGold(pay.gold);
  else
    shop.ChangeCrystal(pay.crystal);
  // Redrawing after the mark disables the button and, for an achievement, moves its bar to the
  // last group.
  Fill();
  // Saved last, so the claim mark and the currency are stored together.
  game.bridge.Save();
  return 1;
}

int Reward::Event_Close(const platform::ControlEvent&) {
  game.pages.shell.topbar.ShowPage("main_page");
  game.musiclist.BtnSound();
  return 1;
}

}  // namespace economy
