/*
 * Starts the champion pop-up's animation from its first frame at each activation, and its button
 * closes the page with nothing granted or saved.
 */
#include "economy/champion_reward.hpp"

#include "game.hpp"

namespace economy {

ChampionReward::ChampionReward(Game& g) : Page(g) {
  On("btn_enter_cr", &ChampionReward::Event_Enter);
}

platform::Result ChampionReward::EventActive(const platform::Caller&) {
  if (m_object != nullptr) {
    m_object->PlayAnimation("lucky_pop_item", false);
    m_object->SetAnimationTime(0);
  }
  return 1;
}

int ChampionReward::Event_Enter(const platform::ControlEvent&) {
  CloseSelf();
  return 1;
}

}  // namespace economy
