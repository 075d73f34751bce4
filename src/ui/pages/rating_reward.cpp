#include "ui/pages/rating_reward.hpp"

#include <limits>

#include "game.hpp"
#include "platform/system_request.hpp"

namespace ui {

void RateGame(Game& game) {
  game.bridge.SystemRequest(platform::system_request_type::SE_RATE);
  state::PlayerData& player = game.playerdata;
  if (player.m_evaluate != 0 || !game.CtrlByChannel(state::ChannelSwitch::ctrl_rate_crystal))
    return;
  player.m_evaluate = 1;
  constexpr int kMost = std::numeric_limits<int>::max();
  player.m_crystal =
      player.m_crystal > kMost - kRatingCrystals ? kMost : player.m_crystal + kRatingCrystals;
  game.bridge.Save();
}

}  // namespace ui
