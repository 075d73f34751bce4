#pragma once
// Where the elimination countdown and the first-race tutorial join the race HUD. Until
// they are built no race is a tutorial race: every gate lets the player through and no
// step pauses the race.

namespace race {

class BattleTutorial {
 public:
  // The first tutorial race is running.
  bool Active() const { return false; }
  int Stage() const { return 0; }
  bool HandShown(int /*hand*/) const { return false; }
  void HideHand(int /*hand*/) {}
  // A press that the tutorial waited for: its pause ends.
  void EndPause() {}
  // Activation: the elimination display, then the tutorial set-up (which may pause the
  // race again and force button steering), then the stage flags cleared.
  void ResetElimination() {}
  void Setup() {}
  void ClearStages() {}
  // Frame: the tutorial's own timer, and the race time that ends the tutorial race.
  void Timer(double /*dt*/) {}
  void RaceTime(double /*seconds*/) {}
  // The transform became ready: the tutorial moves on to its transform stage.
  void TransformReady() {}
};

}  // namespace race
