#pragma once
// pause: the dialog over a paused race. One visit takes one action (continue,
// restart, leave); the volume sliders and the steering switch act any number of times.

#include <optional>
#include <string_view>
#include <variant>

#include "ui/page.hpp"

namespace race {

class Battle;

// The third value of a leave as its callers pass it: none, false, or a number (a button).
using ExitValue = std::optional<std::variant<bool, int>>;

class Pause : public ui::Page {
 public:
  explicit Pause(Game& g);

  platform::Result EventActive(const platform::Caller& caller) override;
  platform::Result EventDeactive(const platform::Caller& caller) override;

  int Event_GoOn(const platform::ControlEvent& e);
  int Event_ReStart(const platform::ControlEvent& e);
  int Event_Exit(const platform::ControlEvent& e);
  // Leaving from code: obj none is the restart (no next page); p1 false skips the
  // one-action rule and the menu music.
  int Event_Exit(std::optional<std::string_view> obj, int p0, ExitValue p1);
  int Event_Sound(const platform::ControlEvent& e);
  int Event_Music(const platform::ControlEvent& e);
  int Event_Gravity(const platform::ControlEvent& e);

  Battle* m_battle = nullptr;
  platform::Control* m_sld_sound = nullptr;
  platform::Control* m_sld_music = nullptr;
  platform::Control* m_btn_pause_gravity = nullptr;
  bool m_btn_enable = true;

 private:
  void ShowGravity();
};

}  // namespace race
