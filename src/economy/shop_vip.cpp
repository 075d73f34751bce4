// The shop's VIP tab: what each VIP level gives, and the player's way to the next one.
#include <algorithm>

#include "economy/shop.hpp"
#include "economy/vip_items.hpp"
#include "game.hpp"

namespace economy {

namespace {

constexpr int kMaxVip = data::VipRow::kMaxLevel;

}  // namespace

// Shows the given level, or the player's own when none is given. The clamp gives a player at VIP 0
// the page of level 1. The chosen level stays in m_vipid, from which the arrow buttons step.
void Shop::SetVipPage(std::optional<int> level) {
  m_vipid = std::clamp(level.value_or(game.playerdata.m_vip), 1, kMaxVip);
  const data::VipRow& row = game.VipRow();
  const data::VipLevelRow& shown = row.Level(m_vipid);
  std::vector<platform::Control*> cells;
  for (int k = 1; k <= kVipItemCells; ++k)
    cells.push_back(Find("item_vip_shop_" + std::to_string(k)));
  ShowVipItems(cells, shown);
  // A layout may lack a control; its text is then skipped.
  const auto text = [this](std::string_view name, const std::string& value) {
    if (platform::Control* control = Find(name)) control->SetText(value);
  };
  text("vip_gold_shop", std::to_string(shown.gold_add_percent) + "%");
  text("vip_card_shop", std::to_string(shown.card));
  text("vip_life_shop", std::to_string(shown.max_life));
  text("vip_sign_shop", std::to_string(shown.daily_gift_add));
  text("net_count_1", "+" + std::to_string(shown.net_online));
  text("net_count_2", "+" + std::to_string(shown.net_festival));
  // From here the player's own level counts, not the page shown, so browsing leaves the progress
  // texts unchanged.
  const int own = game.playerdata.m_vip;
  text("vip_now", "VIP" + std::to_string(own));
  const bool top = own >= kMaxVip;
  if (platform::Control* next = Find("vip_next_info")) next->Show(!top);
  if (!top) {
    text("vip_next", "VIP" + std::to_string(own + 1));
    // Entry own holds the total for level own + 1: at VIP 3, entry 3 is the price of VIP 4, and a
    // price of 300 with 250 points leaves 50. The top check keeps the index below kMaxVip.
    const int needed = row.vip_price[static_cast<std::size_t>(own)] - game.playerdata.m_vipexp;
    text("need_money", std::to_string(std::max(needed, 0)));
  }
  // Each arrow disappears at its end of the range, 1 on the left and kMaxVip on the right.
  if (platform::Control* left = Find("btn_vip_l")) left->Show(m_vipid > 1);
  if (platform::Control* right = Find("btn_vip_r")) right->Show(m_vipid < kMaxVip);
  if (platform::Control* title = Find("vip_title"))
    title->SetSymbol("vip_tequan_" + std::to_string(m_vipid));
}

int Shop::Event_Vip_l(const platform::ControlEvent&) {
  game.musiclist.BtnSound();
  SetVipPage(std::max(m_vipid - 1, 1));
  return 1;
}

int Shop::Event_Vip_R(const platform::ControlEvent&) {
  game.musiclist.BtnSound();
  SetVipPage(std::min(m_vipid + 1, kMaxVip));
  return 1;
}

// Opens the gift named by dialog.shop in the current channel's row, whichever level is being
// shown.
int Shop::Event_Buy_Vip(const platform::ControlEvent&) {
  game.musiclist.BtnSound();
  ShopGiftInfo(game.ShopRow().dialog.shop);
  return 1;
}

}  // namespace economy
