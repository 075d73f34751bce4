/*
 * Opens the rating screen on every request but pays at most once per player, with m_evaluate as
 * the record.
 */
#include "ui/pages/rating_reward.hpp"

#include "economy/shop_pages.hpp"
#include "game.hpp"
#include "platform/system_request.hpp"

namespace ui {

void RateGame(Game& game) {
  game.bridge.SystemRequest(platform::system_request_type::SE_RATE);
  state::PlayerData& player = game.playerdata;
  if (player.m_evaluate != 0 || !game.CtrlByChannel(state::ChannelSwitch::ctrl_rate_crystal))
    return;
  // Set before paying, so the save below holds flag and crystals together and later calls stop at
  // the check above.
  player.m_evaluate = 1;
  game.pages.shop.shop.ChangeCrystal(kRatingCrystals);
  game.bridge.Save();
}

void ShowRatingOffer(Game& game, platform::Control* button, platform::Control* tip) {
  using state::ChannelSwitch;
  if (button != nullptr && game.CtrlByChannel(ChannelSwitch::ctrl_rate)) button->Show(true);
  const bool paid = game.CtrlByChannel(ChannelSwitch::ctrl_rate_crystal) &&
                    game.bridge.QueryPromotion("release", "state") > 0;
  // The tip is only ever hidden here; when paid it keeps the layout's state.
  if (tip != nullptr && !paid) tip->Show(false);
}

}  // namespace ui
