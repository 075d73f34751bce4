/*
 * Shows the sign-in days and pays the gift of the current one. A tap goes straight to Event_Get
 * or, where the channel demands a network check, sends a request whose answer returns through
 * IsNetwork. The asking flag pairs that answer with its tap, and m_openreg in the player data
 * limits the payment to one.
 */
#include "economy/daily_gift.hpp"

#include <string>

#include "core/saturating.hpp"
#include "economy/shop_pages.hpp"
#include "game.hpp"
#include "platform/system_request.hpp"
#include "ui/controls/button.hpp"
#include "ui/pages/shell_pages.hpp"

namespace economy {

DailyGift::DailyGift(Game& g) : Page(g) {
  On("btn_get_dg", &DailyGift::Event_Get_IsNetwork);
  On("btn_cancel_dg", &DailyGift::Event_Cancel);
  using ui::ArgType;
  using ui::OperationArgs;
  operations.Add("GetGift", {ArgType::Int}, [this](const OperationArgs& a) { GetGift(a.Int(0)); });
  OnBack(&DailyGift::Event_Cancel);
}

platform::Result DailyGift::EventActive(const platform::Caller&) {
  if (m_object == nullptr) return 1;
  m_object->PlayAnimation("qiandao_gou", false);
  m_object->SetAnimationTime(0);
  show_day = game.playerdata.m_opennum;
  ShowDays();
  if (auto* get = Control<ui::Button>("btn_get_dg")) get->Enable(game.playerdata.m_openreg);
  game.bridge.EventNotice("ui_click_sign_in");
  return 1;
}

// If LadderDay gives 3, cells 1 and 2 are ticked and the highlight moves into the cell of day 3.
void DailyGift::ShowDays() {
  const int today = LadderDay(show_day);
  platform::Control* effect = Find("day_effect");
  // The highlight is looked up before it is detached, and detached so that it can be hung under
  // another cell.
  if (effect != nullptr) effect->RemoveFromParent();
  for (int k = 1; k <= data::SignInRows::kDays; ++k) {
    platform::Control* tick = Find("tick_" + std::to_string(k));
    if (tick == nullptr) continue;
    tick->Show(k < today);
    if (k == today && effect != nullptr && tick->Parent() != nullptr)
      tick->Parent()->AddChild(*effect);
  }
  // A highlight that lost its cell stays on the page rather than vanish from the tree.
  if (effect != nullptr && effect->Parent() == nullptr) m_object->AddChild(*effect);
  // After signing, the count already points at the following day, so the highlight would mark a
  // day that cannot be claimed yet.
  if (effect != nullptr && signed_) effect->Show(false);
}

platform::Result DailyGift::EventDeactive(const platform::Caller&) {
  // A closed window forgets its question: a late answer grants nothing.
  asking = false;
  return 1;
}

int DailyGift::Event_Get_IsNetwork(const platform::ControlEvent& e) {
  if (!game.CtrlByChannel(state::ChannelSwitch::ctrl_net_dailygift)) return Event_Get(e);
  // One request at a time: a second tap while the shell has not answered sends nothing.
  if (asking) return 1;
  // Set before the request goes out, so an answer that arrives during the call itself is still
  // accepted.
  asking = true;
  game.bridge.SystemRequest(platform::system_request_type::SE_SIGN_IN);
  return 1;
}

void DailyGift::IsNetwork(bool online) {
  if (!asking) {
    game.log.Print(std::string("sign-in answer ") + (online ? "true" : "false") +
                   " without a request, ignored");
    return;
  }
  // Cleared for either answer: offline grants nothing, but the player can tap again.
  asking = false;
  if (online) Event_Get(platform::FromCode{});
}

int DailyGift::Event_Get(const platform::ControlEvent&) {
  state::PlayerData& pd = game.playerdata;
  // The day's sign-in is open only once: a late answer or a repeated call grants nothing.
  if (!pd.m_openreg) return 0;
  // Kept aside because the EventActive call below reloads show_day from the raised count, while
  // the notice needs the day just paid.
  const int day = show_day;
  GetGift(day);
  pd.m_openreg = false;
  ++pd.m_opennum;
  pd.m_opentime = pd.m_nowtime;
  // Must precede EventActive, whose ShowDays reads it to hide the highlight.
  signed_ = true;
  if (platform::Control* effect = Find("day_effect")) effect->Show(false);
  game.bridge.Save();
  EventActive(platform::FromCode{});
  game.musiclist.BtnSound();
  game.bridge.EventNoticeEx("sign_in", std::to_string(day + 1));
  return 1;
}

// Only pays out; closing the day and counting it is left to Event_Get. A day without a row is
// logged and pays nothing.
void DailyGift::GetGift(int day) {
  const data::SignInRow* row =
      game.tables.exl_sign_in_info.For(game.ChannelName(), game.log).Day(LadderDay(day));
  if (row == nullptr) {
    game.log.Print("sign-in day " + std::to_string(day) + " has no row");
    return;
  }
  // The VIP multiplier is 1 plus the level's addition, so an addition of 1 turns 100 gold into
  // 200. Being long long, it also widens the products below beyond int.
  const long long r = game.VipRow().SignInMultiplier(game.playerdata.m_vip);
  Shop& shop = game.pages.shop.shop;
  if (row->gold != 0) shop.ChangeGold(row->gold * r);
  if (row->crystal != 0) shop.ChangeCrystal(row->crystal * r);
  for (int item = 1; item <= static_cast<int>(row->items.size()); ++item) {
    const int count = row->items[static_cast<std::size_t>(item - 1)];
    if (count != 0) core::AddSaturating(game.Prop.Count(item), count * r);
  }
}

int DailyGift::Event_Cancel(const platform::ControlEvent&) {
  asking = false;
  CloseSelf();
  game.pages.shell.main_page.SetHint();
  game.musiclist.CloseSound();
  return 1;
}

}  // namespace economy
