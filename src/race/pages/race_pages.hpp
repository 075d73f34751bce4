#pragma once
// RacePages: the pages of a race from loading to the end menu (HUD, loading,
// countdown, pause, revive, standings, result, card flip), owned together and
// bound to their layouts in one place.

#include "race/pages/battle.hpp"
#include "race/pages/card_page.hpp"
#include "race/pages/control_panel.hpp"
#include "race/pages/countdown.hpp"
#include "race/pages/ctrl_option.hpp"
#include "race/pages/eliminated.hpp"
#include "race/pages/end_menu.hpp"
#include "race/pages/loading.hpp"
#include "race/pages/page_events.hpp"
#include "race/pages/pause.hpp"
#include "race/pages/rank.hpp"
#include "race/pages/revive.hpp"
#include "race/pages/scene_name.hpp"
#include "race/pages/study_end.hpp"
#include "race/pages/studyhint.hpp"
#include "race/pages/winlose.hpp"

class Game;
namespace platform {
class BehaviourRegistry;
}

namespace race {

class RacePages {
 public:
  explicit RacePages(Game& game);
  // Binds every race page under the behaviour name its layout gives.
  void Register(platform::BehaviourRegistry& registry);

  Countdown countdown;
  Loading loading;
  Battle battle;
  ControlPanel control_panel;
  Revive revive;
  SceneName scene_name;
  Pause pause;
  Eliminated eliminate;
  Studyhint studyhint;
  CtrlOption ctrl_option;
  StudyEnd studyend;
  Rank rank;
  Winlose winlose;
  CardPage card_page;
  EndMenu end_menu;

 private:
  // What the race tells these pages and the career's, registered with the race manager.
  PageEvents events_;
};

}  // namespace race
