/*
 * Sells one race ticket for crystals and goes straight on to the race. The kind chosen by
 * SetNetPage decides the price, the ticket count that grows and the page whose start handler is
 * called. Paying comes first, and a failed payment closes the pop-up with nothing granted.
 */
#include "career/online/net_buy_ticket.hpp"

#include "career/career_pages.hpp"
#include "career/online/online_links.hpp"
#include "core/format.hpp"
#include "economy/shop_pages.hpp"
#include "game.hpp"

namespace career {

NetBuyTicket::NetBuyTicket(Game& g) : Page(g) {
  On("btn_enter_nbt", &NetBuyTicket::Event_Enter);
  On("btn_cancel_nbt", &NetBuyTicket::Event_Cancel);
  operations.Add("SetNetPage", {ui::ArgType::Int},
                 [this](const ui::OperationArgs& a) { SetNetPage(a.Int(0)); });
  OnBack(&NetBuyTicket::Event_Cancel);
}

void NetBuyTicket::Open(int race_kind) {
  ui().OpenWindow("net_buy_ticket");
  SetNetPage(race_kind);
}

int NetBuyTicket::Price() const {
  return game.ShopRow().ticket_price[kind == 2 ? 1 : 0];
}

void NetBuyTicket::SetNetPage(int race_kind) {
  // A value other than 2 counts as kind 1. Set before Price() is called, which reads it.
  kind = race_kind == 2 ? 2 : 1;
  if (platform::Control* price = Find("price_nbt")) price->SetText(core::NumberText(Price()));
}

int NetBuyTicket::Event_Enter(const platform::ControlEvent&) {
  if (!game.pages.shop.shop.SpendCrystal(Price())) {
    CloseSelf();
    return 0;
  }
  auto& pages = game.pages.career;
  // The count goes up before the start handler runs, so the handler already sees the bought
  // ticket.
  if (kind == 2) {
    ++game.playerdata.m_festrace_count;
    pages.festival_net.Event_FestivalRace(platform::FromCode{});
  } else {
    ++game.playerdata.m_netrace_count;
    pages.race_page_net.Event_Start_NetRace(platform::FromCode{});
  }
  game.musiclist.BtnSound();
  CloseSelf();
  game.bridge.Save();
  return 1;
}

int NetBuyTicket::Event_Cancel(const platform::ControlEvent&) {
  game.musiclist.BtnSound();
  CloseSelf();
  return 1;
}

}  // namespace career
