// The hub's racer-title bar, its title button and the hand that leads to it.
#include <algorithm>
#include <array>
#include <string>

#include "game.hpp"
#include "ui/pages/main_page.hpp"
#include "ui/title_properties.hpp"

namespace ui {

namespace {

// The hand, the button and the symbol are looked up by these names, so they must match the layout
// and the symbol table.
constexpr const char* kTitleHand = "main_page_tutorial_hand_3";
constexpr const char* kTitleButton = "btn_playertitle";
constexpr const char* kNoTitle = "title_no";

}  // namespace

// Levels count from 1 and 0 means no title yet. The name and icon are hidden first and come back
// only for a level above 0. The chosen title further down comes from the player's data, so it can
// differ from the level just computed.
void MainPage::SetTitleBtn() {
  const int stars = game.GameLevel.GetStars();
  const data::TitleTable& titles = game.tables.racer_title_data;
  platform::Control* gauge = Find("title_bar");
  platform::Control* level_name = Find("title_level");
  platform::Control* level_icon = Find("title_level_icon");
  if (gauge != nullptr) {
    // The animation serves as a gauge: it is started and paused at once, and later only its time
    // is moved to show the share reached.
    gauge->PlayAnimation("title_bar", false);
    gauge->SetAnimationTime(0);
    gauge->PauseAnimation();
  }
  if (level_name != nullptr) level_name->Show(false);
  if (level_icon != nullptr) level_icon->Show(false);
  const int level = titles.LevelForStars(stars);
  const int levels = static_cast<int>(titles.levels.size());
  // The share of the next level's stars; full once every level is reached.
  const int next_need =
      level < levels ? titles.levels[static_cast<std::size_t>(level)].star_need : 0;
  // The table counts from 0, so entry `level` is the next level. With 30 stars and 40 needed, the
  // gauge stands at 0.75. With no next level, next_need stays 0, which avoids the division and
  // gives 1.0.
  const double gauge_time =
      next_need > 0 ? std::min(1.0, static_cast<double>(stars) / next_need) : 1.0;
  if (level > 0) {
    const data::TitleLevel& row = titles.levels[static_cast<std::size_t>(level - 1)];
    if (level_name != nullptr) {
      level_name->SetSymbol(row.racer_level_name);
      level_name->Show(true);
    }
    if (level_icon != nullptr) {
      level_icon->SetSymbol(row.racer_level_icon);
      level_icon->Show(true);
    }
    // This compares with the level shown last, so it must run before m_title_level is overwritten.
    // While m_init is false a changed level is only recorded, without the dialog.
    if (level != m_title_level && m_init) OpenDialog("racer_level_up");
  } else if (level_name != nullptr) {
    level_name->SetSymbol(kNoTitle);
  }
  m_title_level = level;
  if (gauge != nullptr) gauge->SetAnimationTime(gauge_time);
  const auto& pd = game.playerdata;
  // Both numbers must be set before the table is asked. Without a record, the name falls back to
  // kNoTitle and both property slots are hidden.
  const data::TitleRecord* chosen = pd.m_title_level != 0 && pd.m_title_id != 0
                                        ? titles.Title(pd.m_title_level, pd.m_title_id)
                                        : nullptr;
  if (platform::Control* name = Find("title_name"))
    name->SetSymbol(chosen != nullptr ? chosen->title_name : kNoTitle);
  const std::array<platform::Control*, 2> slots = {Find("title_property_1"),
                                                   Find("title_property_2")};
  if (chosen != nullptr)
    ShowTitleProperties(titles, chosen->property, slots);
  else
    for (platform::Control* slot : slots)
      if (slot != nullptr) slot->Show(false);
}

// The order matters: the bar and the page are dimmed and closed to input first, and the button is
// opened last so that it ends up lit and pressable.
void MainPage::PointAtTitle() {
  if (platform::Control* hand = Find(kTitleHand)) hand->Show(true);
  platform::Control* button = Find(kTitleButton);
  if (platform::Control* bar = GetPage("topbar")) {
    bar->EnableInput(false);
    Dim(bar);
  }
  if (m_object != nullptr) {
    Dim(m_object);
    m_object->EnableInput(false);
  }
  if (button != nullptr) {
    button->EnableInput(true);
    button->SetTint(platform::kTintNormal);
  }
}

// Undoes PointAtTitle before the window opens. It does so on every press, whether or not the hand
// was showing.
int MainPage::Event_Title(const platform::ControlEvent&) {
  game.musiclist.BtnSound();
  if (platform::Control* hand = Find(kTitleHand)) hand->Show(false);
  Brighten(GetPage("topbar"), true);
  Brighten(m_object, true);
  OpenWindow("racer_title");
  return 1;
}

}  // namespace ui
