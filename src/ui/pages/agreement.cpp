/*
 * Pages through numbered text symbols with one index, m_index, as the state. The handlers change
 * the index within its bounds and then call ShowPage, which derives the text, the label and both
 * buttons from it.
 */
#include "ui/pages/agreement.hpp"

#include <algorithm>
#include <string>

#include "game.hpp"
#include "ui/control_constants.hpp"
#include "ui/controls/button.hpp"

namespace ui {

Agreement::Agreement(Game& g) : Page(g) {
  On("btn_pre_agreement", &Agreement::Event_Pre);
  On("btn_next_agreement", &Agreement::Event_Next);
  On("btn_close_agreement", &Agreement::Event_Close);
  operations.Add("Event_Next", {},
                 [this](const OperationArgs&) { Event_Next(platform::FromCode{}); });
}

platform::Result Agreement::EventActive(const platform::Caller&) {
  if (ui().InEditor()) return 0;
  // Each opening starts again at the first page, wherever the reader left off.
  m_index = 1;
  ShowPage();
  return 1;
}

platform::Result Agreement::EventKeyUp(int key) {
  if (key == ui::kBackKey) Event_Close(platform::FromCode{});
  return 1;
}

int Agreement::Event_Pre(const platform::ControlEvent&) {
  game.musiclist.BtnSound();
  m_index = std::max(1, m_index - 1);
  ShowPage();
  return 1;
}

int Agreement::Event_Next(const platform::ControlEvent&) {
  game.musiclist.BtnSound();
  // The inner min stops at the last page and the outer max keeps the index at 1 or more even if
  // m_max is 0. On page 18 of 18, min(18, 19) stays 18.
  m_index = std::max(1, std::min(m_max, m_index + 1));
  ShowPage();
  return 1;
}

int Agreement::Event_Close(const platform::ControlEvent&) {
  game.musiclist.BtnSound();
  CloseSelf();
  return 1;
}

void Agreement::ShowPage() {
  const std::string index = std::to_string(m_index);
  game.log.Print("index " + index);
  if (platform::Control* text = Find("st_agreement")) text->SetSymbol("usertext" + index);
  if (platform::Control* label = Find("st_page_agreement"))
    label->SetText(index + "/" + std::to_string(m_max));
  // At page 1 of 18 only the next button is enabled, at 18 only the previous one.
  if (auto* pre = Control<Button>("btn_pre_agreement")) pre->EnableButton(m_index > 1);
  if (auto* next = Control<Button>("btn_next_agreement")) next->EnableButton(m_index < m_max);
}

}  // namespace ui
