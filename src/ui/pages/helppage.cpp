/*
 * Opens the tip page and sets its prompt to the symbol that the tips table holds for an id.
 * ShowTip opens first and calls SetPage second, because EventActive finds the prompt and zeroes
 * the id. SetPage can also be run as an operation, and it logs its outcome on every path.
 */
#include "ui/pages/helppage.hpp"

#include <string>

#include "game.hpp"

namespace ui {

HelpPage::HelpPage(Game& g) : Page(g) {
  On("btn_close_help", &HelpPage::Event_Close);
  On("btn_enter_help", &HelpPage::Event_Enter);
  operations.Add("SetPage", {ArgType::Int}, [this](const OperationArgs& a) { SetPage(a.Int(0)); });
}

void HelpPage::ShowTip(int id, bool as_dialog) {
  if (as_dialog)
    OpenDialog("help_page");
  else
    OpenWindow("help_page");
  SetPage(id);
}

void HelpPage::SetPage(int id) {
  m_pageid = id;
  const std::string line = "help_page tip " + std::to_string(id) + " ";
  const std::string* key = game.tables.tips_symbol.Tip(id);
  if (key == nullptr) {
    game.log.Print(line + "(no such tip)");
    return;
  }
  if (prompt_ == nullptr) {
    game.log.Print(line + *key + " (the prompt is not shown)");
    return;
  }
  prompt_->SetSymbol(*key);
  game.log.Print(line + *key);
}

platform::Result HelpPage::EventActive(const platform::Caller&) {
  prompt_ = Find("help_prompt");
  // Stays 0 until SetPage runs, so an opening without ShowTip shows no chosen tip.
  m_pageid = 0;
  return 1;
}

int HelpPage::Event_Close(const platform::ControlEvent&) {
  CloseSelf();
  game.musiclist.CloseSound();
  return 1;
}

int HelpPage::Event_Enter(const platform::ControlEvent&) {
  CloseSelf();
  game.musiclist.BtnSound();
  return 1;
}

}  // namespace ui
