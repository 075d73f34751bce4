/*
 * Steers the first race's lessons by holding the race, lighting the control being taught and
 * waiting for its press. m_tutorial counts the stages and is 0 when no tutorial runs, while
 * m_tutorialstage holds the flags that the press handlers test. Stages 1 and 2 move on by
 * StageTimer, and stage 5 is entered from CooldownComplete. RunStage sets up a stage, and
 * TutorialEnd undoes its hold and dimming.
 */
#include "race/pages/tutorial.hpp"

#include <string>

#include "game.hpp"
#include "race/pages/battle.hpp"
#include "race/pages/race_pages.hpp"
#include "race/pages/studyhint.hpp"

namespace race {

namespace {
constexpr double kTalkDelay = 0.1;
constexpr double kSteeringStage = 9;
constexpr int kTutorialItemCount = 3;
// Missile, nitro and shield in the three slots.
constexpr std::array<int, 3> kTutorialSlots = {1, 3, 4};
constexpr int kTransformItem = state::ItemInventory::kTransform;
}  // namespace

Tutorial::Tutorial(Game& game, Battle& battle) : game_(game), battle_(battle) {}

void Tutorial::Activate(platform::Control& hud) {
  for (int n = 1; n <= kStages; ++n) {
    auto& hand = m_tutorialhand[static_cast<std::size_t>(n)];
    // The first activation looks the hands up, later ones hide what an earlier race left showing.
    // Index n matches the stage number, so entry 0 of the array is unused here.
    if (!hands_found_) {
      hand = hud.Find("battle_tutorial_hand_" + std::to_string(n));
    } else if (hand != nullptr) {
      hand->Show(false);
    }
  }
  hands_found_ = true;
  m_tutorial = 0;
  m_tutorialtime = 0;
  m_tutorialstage.fill(0);
  // Once the first race is done, the counter stays 0 and the press handlers allow everything.
  if (game_.playerdata.FirstRaceTutorial() != 0) return;
  m_tutorial = 1;
  m_tutorialstage[1] = 1;
  RunStage();
  game_.playerdata.m_gravityctrl = 0;
}

void Tutorial::SetTutorialStage(int n) {
  // Stage 4's flag is left as it is, while the others drop to 0 before n's is raised. An n out of
  // range just clears them.
  for (int s = 1; s <= kStages; ++s)
    if (s != 4) m_tutorialstage[static_cast<std::size_t>(s)] = 0;
  if (n >= 1 && n <= kStages) m_tutorialstage[static_cast<std::size_t>(n)] = 1;
}

void Tutorial::Dim(bool dimmed) {
  if (battle_.m_object != nullptr)
    battle_.m_object->SetTint(dimmed ? platform::kTintGrey : platform::kTintNormal);
}

void Tutorial::Light(std::string_view control) {
  if (battle_.m_object == nullptr) return;
  if (platform::Control* c = battle_.m_object->Find(control)) c->SetTint(platform::kTintNormal);
}

void Tutorial::ShowHand(int n) {
  if (platform::Control* hand = m_tutorialhand[static_cast<std::size_t>(n)]) {
    hand->Show(true);
    hand->SetTint(platform::kTintNormal);
  }
}

void Tutorial::RunStage() {
  // Dimming tints the whole HUD, so it comes first and the taught controls are lit again
  // afterwards.
  Dim(true);
  if (On(1)) {
    m_tutorialtime = kTalkDelay;
    TutorialTalk(1);
  } else if (On(2)) {
    m_tutorialtime = kSteeringStage;
    if (game_.playerdata.m_gravityctrl == 0) {
      TutorialTalk(2);
      ShowHand(1);
      ShowHand(2);
      Light("btn_battle_left");
      Light("btn_battle_right");
    } else {
      // With gravity steering there are no buttons to teach, so the HUD is undimmed and the race
      // is not held; the 9 s still run on to stage 3.
      Dim(false);
    }
  } else if (On(3)) {
    // As the first race teaches them, whatever the player had.
    for (std::size_t slot = 0; slot < kTutorialSlots.size(); ++slot) {
      game_.Prop.m_equips[slot] = kTutorialSlots[slot];
      game_.Prop.Count(kTutorialSlots[slot]) = kTutorialItemCount;
    }
    battle_.SetItemBtnIcon();
    battle_.SetItemNum();
    TutorialTalk(3);
    ShowHand(3);
    Light("btn_battle_item_1");
  } else if (On(5)) {
    game_.Prop.Count(kTransformItem) = 1;
    battle_.SetItemNum();
    TutorialTalk(5);
    ShowHand(5);
    Light("btn_shapeshift");
  }
}

void Tutorial::TutorialTalk(int n) {
  battle_.PauseRace();
  // The window opens before SetHint, because the hint page's activation resets its id and finds
  // the control that SetHint writes to.
  game_.ui.OpenWindow("studyhint");
  game_.pages.race.studyhint.SetHint("tutor_" + std::to_string(n), n);
}

void Tutorial::HideHand(int n) {
  if (n < 1 || n > kStages) return;
  if (platform::Control* hand = m_tutorialhand[static_cast<std::size_t>(n)]) hand->Show(false);
}

void Tutorial::TutorialEnd(std::initializer_list<int> hands) {
  for (int n : hands)
    HideHand(n);
  battle_.ResumeRace();
  Dim(false);
}

void Tutorial::RaceTime(double race_time) {
  // The flag set below makes this guard return on later calls, so the race ends here once.
  if (game_.playerdata.FirstRaceTutorial() != 0 || race_time < kRaceSeconds) return;
  game_.race_manager.RaceEnd();
  if (battle_.m_object != nullptr) game_.ui.Close(*battle_.m_object);
  game_.ui.OpenWindow("study_end");
  if (m_tutorial != 0) game_.playerdata.FirstRaceTutorial() = 1;
  // The save comes after the flag is set, so that it covers the finished tutorial.
  game_.bridge.Save();
}

// From 0.1 s, a frame of 0.06 leaves 0.04 and the next one starts stage 2. A time of 0 means no
// timer is running, and time overshot is not carried into the next stage.
void Tutorial::StageTimer(double dt) {
  if (m_tutorial == 0 || m_tutorialtime <= 0) return;
  m_tutorialtime -= dt;
  if (m_tutorialtime > 0) return;
  m_tutorialtime = 0;
  ++m_tutorial;
  SetTutorialStage(m_tutorial);
  RunStage();
}

void Tutorial::SteeringPressed() {
  // Only a press while the HUD is paused ends the lesson; later steering in stage 2 changes
  // nothing here.
  if (m_tutorial == 0 || !On(2) || !battle_.m_pause) return;
  TutorialEnd({1, 2});
}

// Tells whether an item slot may be used. In the tutorial that needs stage 3: slot 1 is allowed
// and its first press ends the hint, while the other slots wait until the hand is hidden.
bool Tutorial::SlotAllowed(int slot) {
  if (m_tutorial == 0) return true;
  if (!On(3)) return false;
  const platform::Control* hand = m_tutorialhand[3];
  const bool hand_shown = hand != nullptr && hand->IsVisible();
  if (slot == 1) {
    if (battle_.m_pause && hand_shown) TutorialEnd({3});
    return true;
  }
  return !hand_shown;
}

// During the tutorial the transform works only in stage 5, where a press on the paused HUD also
// resumes the race.
bool Tutorial::TransformPressed() {
  if (m_tutorial == 0) return true;
  if (!On(5)) return false;
  if (battle_.m_pause) TutorialEnd({5});
  return true;
}

void Tutorial::CooldownComplete() {
  // The check on stage 5 keeps a later cooldown from giving the lesson again.
  if (m_tutorial == 0 || On(5)) return;
  // The counter jumps straight to 5, whatever stage it was at.
  m_tutorial = 5;
  SetTutorialStage(5);
  RunStage();
}

}  // namespace race
