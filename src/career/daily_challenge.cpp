/*
 * Draws the days' stars and the banked gold from game.Challenge on each visit, then either sends
 * today's race to the level information page or pays the bank out. Both buttons read the challenge
 * state afresh instead of the day kept at the last show. The chosen level travels through the race
 * manager, so it is set before map_lv_info is shown, which reads it as it opens.
 */
#include "career/daily_challenge.hpp"

#include <string>

#include "core/format.hpp"
#include "economy/shop_pages.hpp"
#include "game.hpp"
#include "state/analytics.hpp"
#include "ui/pages/shell_pages.hpp"

namespace career {

namespace {

constexpr int kTipCollectOnDaySeven = 4;
constexpr int kTipTodayDone = 6;

}  // namespace

DailyChallenge::DailyChallenge(Game& g) : Page(g) {
  On("btn_start_dc", &DailyChallenge::Event_Start);
  On("btn_gold_dc", &DailyChallenge::Event_GetGold);
  On("btn_back", &DailyChallenge::Event_Back);
  OnBack(&DailyChallenge::Event_Back);
}

void DailyChallenge::FindCells() {
  if (found) return;
  for (int d = 1; d <= kDays; ++d)
    cells[static_cast<std::size_t>(d - 1)] = Find("day_c_" + std::to_string(d));
  // Set even when a cell was not found: that cell stays null and is not searched for again, so
  // users of cells test for null.
  found = true;
}

platform::Result DailyChallenge::EventActive(const platform::Caller&) {
  game.race_manager.SetLeague(false);
  game.pages.shell.topbar.ShowBG(false);
  FindCells();
  const state::DailyChallenge& challenge = game.Challenge;
  day = challenge.day;
  if (day >= 1 && day <= kDays)
    if (platform::Control* cell = cells[static_cast<std::size_t>(day - 1)])
      if (platform::Control* effect = Find("day_c_effect")) {
        cell->AddChild(*effect);
        effect->SetPosition(0, 0);
      }
  for (const char* name : {"btn_start_dc", "btn_gold_dc"})
    if (platform::Control* button = Find(name)) button->EnableInput(true);
  for (int d = 1; d <= kDays; ++d) {
    platform::Control* cell = cells[static_cast<std::size_t>(d - 1)];
    if (cell == nullptr) continue;
    // With 2 stars, children 1 and 2 get win_star_a and child 3 gets win_star_n.
    const int stars = challenge.stars[static_cast<std::size_t>(d - 1)];
    // The stars sit on the cell's second to fourth children.
    for (int j = 1; j <= kStarsPerDay; ++j)
      if (platform::Control* star = cell->Child(j))
        star->SetSymbol(j <= stars ? "win_star_a" : "win_star_n");
  }
  ShowGold();
  game.bridge.EventNotice(analytics::kUiClickDailyBattle);
  return 1;
}

void DailyChallenge::ShowGold() {
  if (platform::Control* gold = Find("daily_gold"))
    gold->SetText(core::NumberText(game.Challenge.gold));
}

int DailyChallenge::Event_Back(const platform::ControlEvent&) {
  game.pages.shell.topbar.ShowPage("main_page");
  game.musiclist.CloseSound();
  return 1;
}

int DailyChallenge::Event_Start(const platform::ControlEvent&) {
  game.musiclist.BtnSound();
  const state::DailyChallenge& challenge = game.Challenge;
  const int today = challenge.day;
  if (today < 1 || today > kDays) return 0;
  // A single star already closes the day.
  if (challenge.stars[static_cast<std::size_t>(today - 1)] != 0) {
    game.pages.shell.helppage.ShowTip(kTipTodayDone, false);
    return 0;
  }
  race::RaceManager& rm = game.race_manager;
  rm.SetMainLevel(data::kDailyMain);
  // Day 3 becomes secondary level 3 of main level kDailyMain.
  rm.SetSecondaryLevel(today);
  rm.SetCoinLook(0);
  game.pages.shell.topbar.ShowPage("map_lv_info");
  return 1;
}

int DailyChallenge::Event_GetGold(const platform::ControlEvent&) {
  game.musiclist.BtnSound();
  state::DailyChallenge& challenge = game.Challenge;
  // Only a bank above 0 is paid.
  if (challenge.day != kDays || challenge.gold <= 0) {
    game.pages.shell.helppage.ShowTip(kTipCollectOnDaySeven, false);
    return 0;
  }
  const int gold = challenge.gold;
  // Emptied before the payment and saved after both, so a second press finds 0 and gets the tip.
  challenge.gold = 0;
  game.pages.shop.shop.ChangeGold(gold);
  ShowGold();
  game.bridge.Save();
  return 1;
}

}  // namespace career
