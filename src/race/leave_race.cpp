/*
 * Takes a race down in a fixed order: the level ends and the cars are forgotten, the pages close
 * before the next one opens, then the camera and the online state are released, with the options
 * choosing the follow-up page, the sounds and whether Stop runs.
 */
#include "race/leave_race.hpp"

#include "game.hpp"

namespace race {

namespace {
void ClosePage(Game& game, std::string_view name) {
  if (!name.empty() && game.ui.IsOpen(name)) game.ui.Close(game.ui.GetPage(name));
}
}  // namespace

void RaceManager::Leave(const LeaveOptions& o) {
  Game& game = game_;
  game.bridge.EndLevel();
  game.bridge.Resume();
  game.carlist.clear();
  ClosePage(game, o.page);
  ClosePage(game, "battle");
  if (o.next == LeaveOptions::Next::kTitle) game.ui.OpenWindow("mainbox");
  if (o.next == LeaveOptions::Next::kTopBar) game.ui.OpenWindow("topbar");
  platform::RaceCamera& camera = game.bridge.GetCamera();
  camera.ClearTarget();
  camera.ClearProfile();
  if (o.back_sound) game.musiclist.CloseSound();
  if (o.menu_music) game.musiclist.PlayMusicKey("music_main_page_2", -1);
  if (o.clear_begin) Stop();
  EndOnline();
  SetCoinLook(0);
}

}  // namespace race
