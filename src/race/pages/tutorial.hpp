#pragma once
// The first-race tutorial inside the race HUD: stages that pause the race for
// voiced hints, the steering choice, gated item and transform presses, and the
// race's end after 45 s of race time.

#include <array>
#include <initializer_list>

#include "ui/page.hpp"

namespace race {

class Battle;

class Tutorial {
 public:
  static constexpr int kStages = 5;
  static constexpr double kTransformCooldown = 25;
  static constexpr double kRaceSeconds = 45;

  Tutorial(Game& game, Battle& battle);

  // The HUD's activation: starts the tutorial while the first race is not done (the
  // transform then cools down in kTransformCooldown, see Running).
  void Activate(platform::Control& hud);
  // The end of the HUD's activation: every stage flag is cleared.
  void EndActivation() { m_tutorialstage.fill(0); }
  // Each unpaused frame: the 45-s end, then the stage timer.
  void RaceTime(double race_time);
  void StageTimer(double dt);

  void SetTutorialStage(int n);
  void RunStage();
  void TutorialTalk(int n);
  // Hands by number 1..5.
  void TutorialEnd(std::initializer_list<int> hands);

  // The HUD's presses during the tutorial. A steering press in stage 2 ends its pause.
  void SteeringPressed();
  // Whether a press on item slot 1..3 may fire; slot 1 in stage 3 ends its pause.
  bool SlotAllowed(int slot);
  // Whether a transform press may go on; in stage 5 it ends its pause and skips the wait.
  bool TransformPressed();
  // The transform cool-down completed: stage 5 follows unless it is on already.
  void CooldownComplete();
  bool Running() const { return m_tutorial != 0; }
  // Hand 1..5 hidden, when it was found.
  void HideHand(int n);

  int m_tutorial = 0;
  double m_tutorialtime = 0;
  std::array<int, kStages + 1> m_tutorialstage{};                // [1..5]
  std::array<platform::Control*, kStages + 1> m_tutorialhand{};  // [1..5]

 private:
  bool On(int stage) const { return m_tutorialstage[static_cast<std::size_t>(stage)] == 1; }
  void Light(std::string_view control);
  void ShowHand(int n);
  void Dim(bool dimmed);

  Game& game_;
  Battle& battle_;
  bool hands_found_ = false;
};

}  // namespace race
