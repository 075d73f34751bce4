#pragma once
// A page behaviour for scenarios: it hears every control of its page (and the
// desktop) and shows the last control event in its control "echo".

#include "platform/ui_system.hpp"

class Game;

namespace runner {

class EchoPage : public platform::Behaviour {
 public:
  void Init(platform::Control& page) override;
  platform::Result EventKeyUp(int key) override;

 private:
  void Echo(const std::string& text);
};

// Puts the scenario behaviours ("scenario_echo") into the game's registry.
void RegisterScenarioBehaviours(Game& game);

}  // namespace runner
