/*
 * Sells lucky draws for crystals and gives free single draws by total stars. Each activation works
 * out from the stars and the player's m_luckstage whether the next single draw is free, and the
 * buttons act on that stored answer. The prizes themselves are drawn, granted and saved by the
 * pop-up page.
 */
#include "economy/luckshop.hpp"

#include <string>

#include "economy/shop_pages.hpp"
#include "game.hpp"
#include "platform/system_request.hpp"
#include "ui/pages/shell_pages.hpp"

namespace economy {

namespace {

constexpr int kLastStage = data::LuckyShopTable::kStages;

}  // namespace

LuckShop::LuckShop(Game& g) : Page(g) {
  On("btn_back", &LuckShop::Event_Back);
  On("btn_luck_one", &LuckShop::Event_Luck_One);
  On("btn_luck_ten", &LuckShop::Event_Luck_Ten);
  OnBack(&LuckShop::Event_Back);
}

platform::Result LuckShop::EventActive(const platform::Caller&) {
  const data::LuckyShopTable& table = game.tables.prizes.lucky_shop;
  const int next = game.playerdata.m_luckstage;
  m_star = game.GameLevel.GetStars();
  m_stage = table.StageForStars(m_star);
  // m_luckstage is the next free stage to take. With stars for stage 3 and a next stage of 2 the
  // draw is free, as it is at 3; at 4 the player waits.
  m_free = m_stage >= next && next <= kLastStage;
  platform::Control* star = Find("luck_star");
  platform::Control* group = star != nullptr ? star->Parent() : nullptr;
  if (platform::Control* mark = Find("luck_free")) mark->Show(m_free);
  if (platform::Control* price = Find("lucky_cry_1")) {
    price->Show(!m_free);
    price->SetText(std::to_string(m_price));
  }
  // After the fifth free draw no stage is left to wait for.
  const bool waiting = !m_free && next >= 1 && next <= kLastStage;
  if (group != nullptr) group->Show(waiting);
  // Shows the stars still missing: a requirement of 30 with 24 stars gives 6. The check that next
  // is at least 1 keeps the index from going below 0.
  if (waiting && star != nullptr)
    star->SetText(
        std::to_string(table.star_requirement[static_cast<std::size_t>(next - 1)] - m_star));
  game.bridge.EventNotice("ui_click_lucky_shop");
  if (game.playerdata.m_vipexp == 0)
    game.bridge.SystemRequest(platform::system_request_type::SE_SHOW_BANNER);
  return 1;
}

platform::Result LuckShop::EventDeactive(const platform::Caller&) {
  game.bridge.SystemRequest(platform::system_request_type::SE_HIDE_BANNER);
  return 1;
}

int LuckShop::Event_Back(const platform::ControlEvent&) {
  game.pages.shell.topbar.ShowPage("main_page");
  game.musiclist.CloseSound();
  return 1;
}

int LuckShop::Event_Luck_One(const platform::ControlEvent&) {
  // A refused payment has opened the shop on its crystal tab.
  if (!m_free && !game.pages.shop.shop.SpendCrystal(m_price)) return 0;
  OpenWindow("lucky_shop_item");
  // Raised before SetItems, whose save at the end then comes after the used stage is counted.
  if (m_free) ++game.playerdata.m_luckstage;
  game.pages.shop.luck_shop_item.SetItems(LuckShopItem::kSingleDraw);
  // Run again to renew m_free; otherwise the next press would still count as free.
  EventActive(platform::FromCode{});
  game.musiclist.BtnSound();
  return 1;
}

int LuckShop::Event_Luck_Ten(const platform::ControlEvent&) {
  if (!game.pages.shop.shop.SpendCrystal(m_price * kTenDraw)) return 0;
  OpenWindow("lucky_shop_item");
  // Any id but kSingleDraw makes the pop-up draw a whole sequence; the free stage plays no part
  // here, and the price is 50 * 10 = 500 crystals by default.
  game.pages.shop.luck_shop_item.SetItems(kTenDraw);
  game.musiclist.BtnSound();
  return 1;
}

}  // namespace economy
