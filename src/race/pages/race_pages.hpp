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
#include "ui/page_area.hpp"

namespace race {

class RacePages : public ui::PageArea {
 public:
  explicit RacePages(Game& game);
  RacePages(const RacePages&) = delete;
  RacePages& operator=(const RacePages&) = delete;
  ~RacePages();

  ui::AreaPage<Countdown> countdown{*this, "countdown"};
  ui::AreaPage<Loading> loading{*this, "loadpage"};
  ui::AreaPage<Battle> battle{*this, "battle"};
  ui::AreaPage<ControlPanel> control_panel{*this, "control_panel"};
  ui::AreaPage<Revive> revive{*this, "revive"};
  ui::AreaPage<SceneName> scene_name{*this, "scene_name"};
  ui::AreaPage<Pause> pause{*this, "pause"};
  ui::AreaPage<Eliminated> eliminate{*this, "eliminate"};
  ui::AreaPage<Studyhint> studyhint{*this, "studyhint"};
  ui::AreaPage<CtrlOption> ctrl_option{*this, "ctrl_option"};
  ui::AreaPage<StudyEnd> studyend{*this, "studyend"};
  ui::AreaPage<Rank> rank{*this, "rank"};
  ui::AreaPage<Winlose> winlose{*this, "winlose"};
  ui::AreaPage<CardPage> card_page{*this, "card_page"};
  ui::AreaPage<EndMenu> end_menu{*this, "end_menu"};

 private:
  // What the race tells these pages and the career's, registered with the race manager.
  PageEvents events_{game_};
};

}  // namespace race
