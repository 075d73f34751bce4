/*
 * Shows the titles of one level at a time and stores the player's choice. Opening the page works
 * out the reached level from the stars, builds the title buttons if they do not exist yet, and
 * checks a level's radio button, whose handler goes through ViewLevel to ShowTitles. Two levels
 * must be kept apart: m_level is the one viewed and m_title_level the one reached. The choice is
 * saved in playerdata as a level and a position, and closing the page refreshes the hub's title
 * button.
 */
#include "economy/racer_title.hpp"

#include <string>

#include "game.hpp"
#include "ui/controls/button.hpp"
#include "ui/controls/radiobutton.hpp"
#include "ui/pages/shell_pages.hpp"
#include "ui/title_properties.hpp"

namespace economy {

namespace {

constexpr const char* kChosen = "title_hui2";
constexpr const char* kNotChosen = "title_hui";

platform::Control* In(platform::Control* group, const char* name) {
  return group != nullptr ? group->Find(name) : nullptr;
}

ui::Button* TitleButton(platform::Control* group) {
  return platform::BehaviourAs<ui::Button>(In(group, "btn_title_rt"));
}

}  // namespace

RacerTitle::RacerTitle(Game& g) : Page(g) {
  On("btn_level_1", &RacerTitle::Event_TitleLevel1);
  On("btn_level_2", &RacerTitle::Event_TitleLevel2);
  On("btn_level_3", &RacerTitle::Event_TitleLevel3);
  On("btn_level_4", &RacerTitle::Event_TitleLevel4);
  On("btn_level_5", &RacerTitle::Event_TitleLevel5);
  On("btn_level_6", &RacerTitle::Event_TitleLevel6);
  On("btn_title_rt", &RacerTitle::Event_GetTitle);
  On("btn_close_rt", &RacerTitle::Event_Close);
  OnBack(&RacerTitle::Event_Close);
}

// Builds the eight title buttons as two rows of four: the page's own group becomes button 1 and
// the rest are clones of it. If the group or the row is missing it returns before filling
// buttons_, so the next opening tries again.
void RacerTitle::LayOutButtons() {
  platform::Control* first = Find("title_btnobj");
  platform::Control* row = Find("title_row_1");
  platform::Control* second_row = Find("title_hui_2_1");
  if (first == nullptr || row == nullptr) {
    game.log.Print("racer_title: the page has no title button");
    return;
  }
  const platform::Vec2 origin = first->GetPosition();
  const platform::Control* button = first->Find("btn_title_rt");
  const double width = button != nullptr ? button->ClientSize().x : first->ClientSize().x;
  // Without the second row's marker control, buttons 5 to 8 take the first row's height.
  const double second_y = second_row != nullptr ? second_row->GetPosition().y : origin.y;
  for (int i = 1; i <= kButtons; ++i) {
    platform::Control* group = first;
    if (i > 1) {
      group = &ui().Clone(*first);
      row->AddChild(*group);
    }
    // Button 6 gets column 6 - 4 = 2, so it stands one width right of the origin in the second
    // row.
    const int column = i <= kPerRow ? i : i - kPerRow;
    group->SetPosition(origin.x + (column - 1) * width, i <= kPerRow ? origin.y : second_y);
    // The id is the position within a level that Event_GetTitle receives in e.p0.
    if (ui::Button* b = TitleButton(group)) b->SetID(i);
    buttons_[static_cast<std::size_t>(i - 1)] = group;
  }
}

platform::Result RacerTitle::EventActive(const platform::Caller&) {
  const int stars = game.GameLevel.GetStars();
  const data::TitleTable& titles = game.tables.racer_title_data;
  m_title_level = titles.LevelForStars(stars);
  if (platform::Control* c = Find("nowstar_rt")) c->SetText(std::to_string(stars));
  if (platform::Control* c = Find("nowlevel_rt"))
    c->SetSymbol(m_title_level > 0
                     ? titles.levels[static_cast<std::size_t>(m_title_level - 1)].racer_level_name
                     : "");
  // Read before LayOutButtons fills the slot, because the star requirements below are also written
  // only on this pass.
  const bool first = buttons_[0] == nullptr;
  if (first) LayOutButtons();
  for (platform::Control* group : buttons_)
    if (group != nullptr) group->Show(false);
  for (int n = 1; n <= kLevels; ++n) {
    const std::string level = std::to_string(n);
    if (first && n <= static_cast<int>(titles.levels.size()))
      if (platform::Control* need = Find("btn_need_star" + level))
        need->SetText(std::to_string(titles.levels[static_cast<std::size_t>(n - 1)].star_need));
    // The second argument is false here, so unchecking does not run a level's handler; the call
    // further down passes true to run it.
    if (auto* radio = Control<ui::Radiobutton>("btn_level_" + level)) radio->SetCheck(false, false);
  }
  // With no level reached, level 1 is viewed. Its titles can be read but stay disabled, since 0 is
  // below 1.
  const int shown = m_title_level > 0 ? m_title_level : 1;
  // Its click runs the level's handler, which shows the titles.
  if (auto* radio = Control<ui::Radiobutton>("btn_level_" + std::to_string(shown)))
    radio->SetCheck(true, true);
  else
    ViewLevel(shown);
  return 1;
}

int RacerTitle::ViewLevel(int level) {
  game.musiclist.BtnSound();
  m_level = level;
  ShowTitles();
  return 1;
}

void RacerTitle::ShowTitles() {
  for (platform::Control* group : buttons_)
    if (group != nullptr) group->Show(false);
  const data::TitleTable& titles = game.tables.racer_title_data;
  const auto& pd = game.playerdata;
  // A level may hold fewer titles than there are buttons; the groups past count stay hidden from
  // the loop above. A longer level is cut to eight.
  const int count = std::min(titles.TitleCount(m_level), kButtons);
  for (int k = 1; k <= count; ++k) {
    platform::Control* group = buttons_[static_cast<std::size_t>(k - 1)];
    const data::TitleRecord* title = titles.Title(m_level, k);
    if (group == nullptr || title == nullptr) continue;
    group->Show(true);
    if (platform::Control* name = In(group, "title_name_rt")) name->SetSymbol(title->title_name);
    ui::ShowTitleProperties(titles, title->property,
                            {In(group, "property_rt_1"), In(group, "property_rt_2")});
    if (ui::Button* button = TitleButton(group)) {
      // Positions repeat on every level, so both numbers must match: a choice of level 3, position
      // 2 must not light up position 2 of level 4. Here pd.m_title_level is the level of the
      // chosen title, not the level reached.
      const bool chosen = pd.m_title_level == m_level && pd.m_title_id == k;
      button->SetSymbol(chosen ? kChosen : kNotChosen, chosen ? kChosen : kNotChosen);
      // Titles of levels above the reached one are shown but cannot be pressed.
      button->Enable(m_title_level >= m_level);
    }
  }
}

int RacerTitle::Event_GetTitle(const platform::ControlEvent& e) {
  game.musiclist.BtnSound();
  const int position = e.p0;
  // Only a title the viewed level holds, on a level the stars have reached.
  if (m_level > m_title_level || game.tables.racer_title_data.Title(m_level, position) == nullptr)
    return 1;
  // Redraws all eight buttons, so the mark leaves the earlier choice without another ShowTitles.
  for (int k = 1; k <= kButtons; ++k)
    if (ui::Button* b = TitleButton(buttons_[static_cast<std::size_t>(k - 1)]))
      b->SetSymbol(k == position ? kChosen : kNotChosen, k == position ? kChosen : kNotChosen);
  // Position and level are both set before the save, because together they name one title.
  game.playerdata.m_title_id = position;
  game.playerdata.m_title_level = m_level;
  game.bridge.Save();
  return 1;
}

int RacerTitle::Event_Close(const platform::ControlEvent&) {
  game.musiclist.BtnSound();
  CloseSelf();
  return 1;
}

// The hub's button is updated on deactivation, after any choice made here is already in
// playerdata.
platform::Result RacerTitle::EventDeactive(const platform::Caller&) {
  game.pages.shell.main_page.SetTitleBtn();
  return 1;
}

}  // namespace economy
