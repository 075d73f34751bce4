// The title page's fields, its opening steps and the promotion check.

#include "ui/pages/mainbox.hpp"

#include <cmath>

#include "economy/shop_pages.hpp"
#include "game.hpp"
#include "platform/system_request.hpp"
#include "ui/controls/button.hpp"
#include "ui/pages/gift_offer.hpp"

namespace ui {

namespace rq = platform::system_request_type;
using state::ChannelSwitch;

// Ties the title page's buttons to their handlers by control name.
MainBox::MainBox(Game& g) : Page(g) {
  On("btn_startgame", &MainBox::Event_GameStart);
  On("btn_enter_select", &MainBox::Event_Select);
  On("btn_enter_exchange", &MainBox::Event_ExChange);
  On("btn_enter_rate", &MainBox::Event_Rate);
  On("btn_enter_exit", &MainBox::Event_Exit);
  On("btn_about", &MainBox::Event_About);
  On("btn_moregame", &MainBox::Event_MoreGame);
  On("btn_callcenter", &MainBox::Event_CallCenter);
  On("btn_luckdraw", &MainBox::Event_LuckyDraw);
  On("btn_promotion", &MainBox::Event_Promotion);
  On("btn_restored", &MainBox::Event_Restored);
  On("btn_agree", &MainBox::Event_Agree);
  On("btn_agreement", &MainBox::Event_Agreement);
}

// Caches the controls that later steps use repeatedly. One missing from the layout stays null, so
// its users check first.
platform::Result MainBox::EventInit(platform::ControlId) {
  btn_agree = Find("btn_agree");
  btn_startgame = Find("btn_startgame");
  btn_about = Find("btn_about");
  btn_moregame = Find("btn_moregame");
  btn_promotion = Find("btn_promotion");
  return 1;
}

void MainBox::Show(const char* name, bool visible) const {
  if (platform::Control* control = Find(name)) control->Show(visible);
}

// Runs in a fixed order: shop set-up, load, adjustments to the loaded player, music, then button
// layout and ads. Moving a player change ahead of the load would let the loaded save overwrite it.
platform::Result MainBox::EventActive(const platform::Caller&) {
  // The shop's currency operations need its pages cached before anything is spent.
  if (!game.opengame) {
    // Guarded by a flag on the game, so reopening the title does not repeat it.
    game.pages.shop.shop.InitAttribute();
    game.opengame = true;
  }
  // Every later step sees the loaded state (and its day change), when a save exists.
  game.bridge.Load();
  // Hidden first because LayOutButtons only ever shows this button, when ctrl_rate is on.
  Show("btn_enter_rate", false);
  state::PlayerData& player = game.playerdata;
  if (game.ChannelNum == "10000008" || game.ChannelNum == "uc") player.MarkGiftBought(4);
  // Read after the load, so the shops start from the saved car and racer.
  game.CAR_SHOP_ID = game.race_manager.PlayerCarId();
  game.ROLE_SHOP_ID = game.race_manager.PlayerRoleId();

  state::MusicList& music = game.musiclist;
  music.StartAudio();
  music.PlayMusicKey("music_main_page", -1);
  music.PlaySoundKey("game_title");
  // No 3D model behind the title.
  platform::Showcase& showcase = game.bridge.GetUIBackdrop();
  showcase.Show(true);
  showcase.Show(false);

  game.Achievement.SetData();
  if (game.deblocking) player.Deblocking();
  player.MarkRacersPackOnceAllOwned();
  Show("btn_luckdraw", game.bridge.IsShowLuck());

  double release_state = game.bridge.QueryPromotion("release", "state");
  // An infinite reply would pass the > 0 tests in LayOutButtons; as 0 it keeps the exchange button
  // and the rate crystal hidden.
  if (!std::isfinite(release_state)) release_state = 0;
  LayOutButtons(release_state);

  game.bridge.SystemRequest(rq::SE_VEDIO_LOAD);
  if (player.m_vipexp == 0) game.bridge.SystemRequest(rq::SE_SHOW_INTER);
  game.bridge.SystemRequest(platform::page_visibility::kTitleOrHubShown);

  m_gifts = OfferGiftPack(game, 1);
  return 1;
}

// Applies the channel's switches to the buttons and starts the promotion countdown.
void MainBox::LayOutButtons(double release_state) {
  const auto on = [this](ChannelSwitch s) { return game.CtrlByChannel(s); };
  const bool ad = on(ChannelSwitch::ctrl_ad);
  // With ctrl_ad on, only the more-games button shows. With it off, channel "10000000" shows both
  // buttons and any other channel neither.
  const bool both = !ad && game.ChannelNum == "10000000";
  if (btn_about != nullptr) btn_about->Show(both);
  if (btn_moregame != nullptr) btn_moregame->Show(ad || both);

  // The promotion button waits, disabled, for the check.
  const bool promotion = on(ChannelSwitch::ctrl_promotion);
  if (btn_promotion != nullptr) btn_promotion->Show(promotion);
  if (Button* button = platform::BehaviourAs<Button>(btn_promotion)) button->EnableButton(false);
  // A positive value arms Update; without the switch no countdown starts here.
  if (promotion) m_net_time = kPromotionDelay;
  game.bridge.EnableAd(ad);

  Show("logo_di_1", !on(ChannelSwitch::ctrl_no_dov_logo));
  Show("btn_enter_exit", !on(ChannelSwitch::ctrl_no_close));
  Show("btn_restored", on(ChannelSwitch::ctrl_restored));
  Show("btn_callcenter", on(ChannelSwitch::ctrl_showcallcenter));
  Show("btn_enter_exchange", release_state > 0);
  if (on(ChannelSwitch::ctrl_rate)) Show("btn_enter_rate", true);
  // Needs both the switch and a release state above 0.
  Show("rate_cry", on(ChannelSwitch::ctrl_rate_crystal) && release_state > 0);
}

void MainBox::Update(double dt) {
  // Zero or less means no check is pending. From 0.2, frames of 0.15 leave 0.05 and then -0.1, and
  // the second one runs the check.
  if (m_net_time <= 0) return;
  m_net_time -= dt;
  if (m_net_time <= 0) PromotionCheck();
}

// Enables and animates the promotion button when a promotion exists, and otherwise keeps it
// disabled.
void MainBox::PromotionCheck() {
  Button* button = platform::BehaviourAs<Button>(btn_promotion);
  if (game.bridge.IsHavePromotion()) {
    if (button != nullptr) button->EnableButton(true);
    if (btn_promotion != nullptr) btn_promotion->PlayAnimation("ani_foucushd", true);
    // The notice opens by itself once per run of the app.
    if (!m_promoton_show) {
      OpenDialog("promotion_net");
      m_promoton_show = true;
    }
  } else if (button != nullptr) {
    button->EnableButton(false);
  }
  // Runs whether or not a promotion was found.
  game.SetShopGiftNet();
  // Drops the negative remainder, leaving the countdown idle until the next opening arms it.
  m_net_time = 0;
}

}  // namespace ui
