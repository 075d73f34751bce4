#pragma once
// pop_get: the dialog that shows one reward the player just got.

#include <string>

#include "ui/page.hpp"

namespace ui {

class PopGet : public Page {
 public:
  explicit PopGet(Game& game);

  // Shows a reward kind ("gold", "crystal", ...) and amount; called before the dialog opens.
  void SetReward(std::string reward_kind, int reward_amount);
  // A reward the shell paid: the dialog opens on it and the game saves.
  void Present(std::string reward_kind, int reward_amount);
  // The free-reward video was watched: nine in ten pay 500 gold, the others 2 crystals.
  void VideoReward();

  platform::Result EventActive(const platform::Caller& caller) override;
  int Event_Close(const platform::ControlEvent& e);

  std::string kind = "gold";
  int amount = 0;

 private:
  void Show();
};

}  // namespace ui
