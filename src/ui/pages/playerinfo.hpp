#pragma once
// playerinfo: the player's name and id from the shell, the completion figures, and a
// rename the shell carries out and answers with "OnModifyName".

#include <string>

#include "ui/page.hpp"

namespace ui {

// The most bytes of the shell's name or id shown.
inline constexpr std::size_t kMaxShownName = 64;

class PlayerInfo : public Page {
 public:
  explicit PlayerInfo(Game& game);

  platform::Result EventActive(const platform::Caller& caller) override;
  int Event_Close(const platform::ControlEvent& e);
  int Event_Rename(const platform::ControlEvent& e);
  int Event_OnDesktop(const platform::ControlEvent& e);

  std::string m_playername;

 private:
  void ShowName();
  void ShowText(const char* control, const std::string& text);
};

}  // namespace ui
