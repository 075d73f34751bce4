#pragma once
// A race started as a player at the hub starts it, run until it begins: the first tutorial
// race counts as done, and a first-play dialogue is tapped through with the back key, as
// the runner's `race` does. A benchmark of the race's frames checks the answer.

#include "career/career_pages.hpp"
#include "game.hpp"
#include "host/headless_host.hpp"
#include "race/pages/race_pages.hpp"
#include "race/race_start.hpp"
#include "ui/control_constants.hpp"

namespace bench {

// Whether the race's cars run and the HUD is not held.
inline bool Racing(Game& g) {
  return g.race_manager.m_begin && !g.carlist.empty() && g.pages.race.battle.m_isopen &&
         !g.pages.race.battle.m_pause;
}

inline bool StartRaceFromHub(Game& g, host::HeadlessHost& host, int main_level,
                             int secondary_level) {
  g.playerdata.FirstRaceTutorial() = 1;
  g.race_manager.SetMainLevel(main_level);
  g.race_manager.SetSecondaryLevel(secondary_level);
  race::StartRaceScene(g);
  const career::Story& story = g.pages.career.story;
  for (int i = 0; i < 60 * 30 && !Racing(g); ++i) {
    if (story.m_isopen && story.touch) host.ui().KeyUp(ui::kBackKey);
    host.Frame(1.0 / 60);
  }
  return Racing(g);
}

}  // namespace bench
