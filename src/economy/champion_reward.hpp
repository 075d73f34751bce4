#pragma once
// champion_reward: the champion pop-up, an animation and a button that closes it.

#include "ui/page.hpp"

namespace economy {

class ChampionReward : public ui::Page {
 public:
  explicit ChampionReward(Game& g);

  platform::Result EventActive(const platform::Caller& caller) override;
  int Event_Enter(const platform::ControlEvent& e);
};

}  // namespace economy
