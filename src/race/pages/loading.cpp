/*
 * Picks one of two backgrounds at random, then follows the load with a bar and a wheel until it is
 * complete. Both animations are started and paused at once, so that ShowProgress alone sets their
 * position. m_step is 0 while waiting and 1 once Complete has run, which keeps the music and
 * EndLoading to one call per activation.
 */
#include "race/pages/loading.hpp"

#include <algorithm>
#include <cmath>

#include "game.hpp"

namespace race {

Loading::Loading(Game& g) : Page(g) {
  operations.Add("CloseSelf", {}, [this](const ui::OperationArgs&) { CloseSelf(); });
}

platform::Result Loading::EventActive(const platform::Caller&) {
  if (ui().InEditor()) return 1;
  const bool second = game.RandomInt(1, 2) == 2;
  if (platform::Control* bg = Find("loading_bg")) bg->Show(!second);
  if (platform::Control* bg = Find("loading_bg2")) bg->Show(second);
  m_bar = Find("loading_progress_bar");
  m_wheel = Find("loading_wheel");
  if (m_bar != nullptr) m_bar->PlayAnimation("loading_line", false);
  if (m_wheel != nullptr) m_wheel->PlayAnimation("loading_guang", false);
  for (platform::Control* c : {m_bar, m_wheel})
    if (c != nullptr) c->PauseAnimation();
  ShowProgress(0);
  m_step = 0;
  return 1;
}

void Loading::ShowProgress(double step) {
  for (platform::Control* c : {m_bar, m_wheel})
    if (c != nullptr) c->SetAnimationTime(step);
}

void Loading::Update(double) {
  if (m_step == 1) return;
  // A progress that is no number or below 0 is none yet; above 100 is complete.
  const double reported = game.bridge.GetLoadingStep();
  // The shell counts to 100 and the animations take 0 to 1, so a report of 45 gives 0.45.
  const double step = std::isnan(reported) ? 0 : std::max(0.0, reported) / 100.0;
  if (step < 1) return ShowProgress(step);
  ShowProgress(1);
  Complete();
}

void Loading::Complete() {
  m_step = 1;
  game.musiclist.PlaySoundKey("ui_ready");
  game.musiclist.PlayMusicKey("music_battle_" + std::to_string(game.RandomInt(1, 3)), -1);
  game.bridge.EndLoading();
  const RaceManager& rm = game.race_manager;
  // Called for ordinary races too, with 0 in place of a model id.
  game.bridge.SetGoldModel(rm.m_festivalrace ? rm.m_goldmodelid : 0);
}

}  // namespace race
