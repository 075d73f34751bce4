/*
 * Shows a level's title card before the race start and its dialogue before the level's event
 * graph. EventActive picks the level's row and lines and keeps the page hidden; SetShowPage then
 * chooses the part, 1 for the card and 2 for the dialogue. A part with nothing to show leaves the
 * page and goes straight to the step that follows it, so the game moves on either way.
 */
#include "career/story.hpp"

#include "game.hpp"
#include "race/level.hpp"
#include "ui/pages/shell_pages.hpp"

namespace career {

Story::Story(Game& g) : Page(g) {
  operations.Add("SetShowPage", {ui::ArgType::Int},
                 [this](const ui::OperationArgs& a) { SetShowPage(a.Int(0)); });
  // Back counts as a tap: it moves the dialogue on and does nothing while touch is false.
  OnBack([this] {
    Tap();
    return 1;
  });
}

platform::Result Story::EventActive(const platform::Caller&) {
  const race::RaceManager& rm = game.race_manager;
  const data::LevelRow* row = rm.CurrentRow();
  talk = row != nullptr && row->story_talk;
  lines_ = game.tables.exl_story_data.Find(rm.m_main_level, rm.m_secondary_level);
  if (m_object != nullptr) m_object->Show(false);
  // A level with neither talk nor a title has nothing to show. The page closes itself with
  // m_isopen false, which TitleCard and DialogueDue check later.
  if (!talk && (row == nullptr || row->story_title.empty())) {
    m_isopen = false;
    CloseSelf();
    return 0;
  }
  m_index = 0;
  // A talk level without lines gets a count of 0, so the first Tap with the dialog visible leaves
  // at once.
  count = talk && lines_ != nullptr ? static_cast<int>(lines_->size()) : 0;
  touch = false;
  if (platform::Control* title = Find("title_page")) title->Show(true);
  if (platform::Control* dialog = Find("dialog")) dialog->Show(false);
  m_isopen = true;
  return 1;
}

platform::Result Story::EventDeactive(const platform::Caller&) {
  m_isopen = false;
  return 1;
}

void Story::Leave() {
  // An activation that refused has closed the page already.
  if (!m_isopen) return;
  m_isopen = false;
  CloseSelf();
}

void Story::StartEventGraph() {
  if (m_level_mgr != nullptr) m_level_mgr->StartEventGraph();
}

void Story::SetShowPage(int page) {
  if (page == 1) return TitleCard();
  if (page == 2) return Dialogue();
}

void Story::TitleCard() {
  const data::LevelRow* row = game.race_manager.CurrentRow();
  platform::Control* title = Find("story_title");
  if (!m_isopen || row == nullptr || row->story_title.empty() || title == nullptr) {
    Leave();
    game.pages.shell.main_page.Event_GameStart(platform::FromCode{});
    return;
  }
  title->SetSymbol(row->story_title);
  title->PlayAnimation("story_ru", false);
  title->SetAnimationEndCallback([this](platform::Control& c, int) {
    // Cleared first, so the race start runs once for each card.
    c.ClearAnimationEndCallback();
    Leave();
    game.pages.shell.main_page.Event_GameStart(platform::FromCode{});
  });
  m_object->Show(true);
  game.musiclist.PlaySoundKey("voice_story_" + std::to_string(row->story_title_voice));
}

bool Story::DialogueDue() const {
  if (!m_isopen || !talk) return false;
  const race::RaceManager& rm = game.race_manager;
  // Levels without a progress record (daily challenge, online) have no dialogue.
  const state::LevelRecord* record = game.GameLevel.Find(rm.m_main_level, rm.m_secondary_level);
  return record != nullptr && record->star == 0 && record->first != 1;
}

void Story::Dialogue() {
  if (!DialogueDue()) {
    Leave();
    StartEventGraph();
    return;
  }
  touch = true;
  m_object->Show(true);
  Tap();
}

platform::Result Story::EventTouchBegin(int, double, double) {
  return Tap();
}

int Story::Tap() {
  // Dialogue is what sets touch, so taps during the title card are ignored.
  if (!touch) return 0;
  platform::Control* title = Find("title_page");
  platform::Control* dialog = Find("dialog");
  if (title != nullptr && title->IsVisible()) {
    title->Show(false);
    if (dialog != nullptr) dialog->Show(true);
  }
  if (dialog == nullptr || !dialog->IsVisible()) return 0;
  if (m_index >= count) {
    touch = false;
    Leave();
    StartEventGraph();
    return 1;
  }
  // The count is above 0 only when lines_ is set, so the test above also guards this access.
  const data::StoryLine& line = (*lines_)[static_cast<std::size_t>(m_index)];
  if (platform::Control* icon = Find("role_icon")) {
    icon->SetSymbol(line.role_id);
    icon->PlayAnimation("duihua_role", false);
  }
  if (platform::Control* text = Find("dialogue"); text != nullptr && text->Child(0) != nullptr) {
    text->Child(0)->SetSymbol(line.talk_id);
    text->Child(0)->PlayAnimation("duihuazi", false);
  }
  if (m_index > 0) game.musiclist.BtnSound();
  ++m_index;
  return 0;
}

}  // namespace career
