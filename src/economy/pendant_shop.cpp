/*
 * Shows the pendants, sells them and equips one. Opening the page caches the button controls and
 * then draws two independent things: the viewed pendant, m_id, with its price and buttons, and the
 * equipped one, m_extra_equips, with its mark. A click moves m_id, and buying and equipping both
 * act on that id. Ownership and the equipped id live in game.Prop, so the page holds only the
 * selection and the cached controls.
 */
#include "economy/pendant_shop.hpp"

#include <string>

#include "economy/price.hpp"
#include "economy/shop_pages.hpp"
#include "game.hpp"
#include "platform/system_request.hpp"
#include "ui/control_constants.hpp"
#include "ui/controls/button.hpp"
#include "ui/controls/listbutton.hpp"
#include "ui/pages/shell_pages.hpp"

namespace economy {

namespace {

constexpr int kMarkChild = 2;

void SetSymbolOf(platform::Control* c, std::string_view symbol) {
  if (c != nullptr) c->SetSymbol(symbol);
}

}  // namespace

PendantShop::PendantShop(Game& g) : Page(g) {
  On("btn_back", &PendantShop::Event_Back);
  for (int k = 1; k <= kPendants; ++k)
    On("btn_pendant_" + std::to_string(k), &PendantShop::Event_Pendant);
  On("btn_pendant_buy", &PendantShop::Event_Buy);
  On("btn_pendant_equip", &PendantShop::Event_Equip);
}

platform::Result PendantShop::EventActive(const platform::Caller&) {
  m_id = 1;
  platform::Control* list = Find("list_btns_ps");
  for (int k = 1; k <= kPendants; ++k) {
    platform::Control* button = Find("btn_pendant_" + std::to_string(k));
    // Slot k - 1 holds button k and is refilled on every opening. A missing button leaves null
    // there, which SetPendantEquip tolerates.
    buttons_[static_cast<std::size_t>(k - 1)] = button;
    if (button == nullptr) continue;
    if (auto* lb = platform::BehaviourAs<ui::Listbutton>(button)) {
      lb->SetListBox(list);
      // This id is the number Event_Pendant reads from e.p0.
      lb->SetID(k);
    }
    // All marks start hidden because SetPendantEquip leaves them untouched when the equipped id
    // has no row.
    if (platform::Control* mark = button->Child(kMarkChild)) mark->Show(false);
  }
  // These two calls come after the loop because SetPendantEquip works on the buttons it has just
  // cached.
  SetPendant();
  SetPendantEquip();
  // The banner is requested only while the player has no VIP experience; Event_Back sends the hide
  // request in either case.
  if (game.playerdata.m_vipexp == 0)
    game.bridge.SystemRequest(platform::system_request_type::SE_SHOW_BANNER);
  return 1;
}

platform::Result PendantShop::EventKeyUp(int key) {
  if (key == ui::kBackKey) Event_Back(platform::FromCode{});
  return 1;
}

const data::PowerRow* PendantShop::Row(int id) const {
  return game.tables.exl_power_info.FindById(id);
}

// Ids count from 1, so pendant 3 is m_extra_items[2]. There is no range check here: callers look
// up the row first and stop when there is none. The reference lets Event_Buy write through it.
int& PendantShop::Owned(int id) {
  return game.Prop.m_extra_items[static_cast<std::size_t>(id - 1)];
}

void PendantShop::EnableButton(const char* name, bool enable) {
  if (auto* b = Control<ui::Button>(name)) b->EnableButton(enable);
}

void PendantShop::SetPendant() {
  const data::PowerRow* row = Row(m_id);
  if (row == nullptr) return;
  SetSymbolOf(Find("pendant_name_p"), row->name);
  SetSymbolOf(Find("pendant_info_p"), row->info);
  SetSymbolOf(Find("pendant_icon_p"), row->pic_big);
  const data::UpgradeCost price{row->price_gold, row->price_crystal};
  if (platform::Control* c = Find("pendant_price")) c->SetText(std::to_string(price.Amount()));
  SetSymbolOf(Find("pendant_price_icon"), PriceIcon(price));
  const bool owned = Owned(m_id) != 0;
  // At most one of the two buttons is enabled: buy for a pendant not owned, equip for one owned
  // but not equipped. Both are off for the equipped one.
  EnableButton("btn_pendant_buy", !owned);
  EnableButton("btn_pendant_equip", owned && game.Prop.m_extra_equips != m_id);
}

void PendantShop::SetPendantEquip() {
  const data::PowerRow* row = Row(game.Prop.m_extra_equips);
  platform::Control* now = Find("pendant_now");
  if (row == nullptr) {
    SetSymbolOf(now, "qianghua_lock");
    return;
  }
  for (int k = 1; k <= kPendants; ++k) {
    platform::Control* button = buttons_[static_cast<std::size_t>(k - 1)];
    // The mark is shown on the matching button and hidden on the others, so equipping a new
    // pendant also clears the old mark.
    if (platform::Control* mark = button != nullptr ? button->Child(kMarkChild) : nullptr)
      mark->Show(k == row->id);
  }
  SetSymbolOf(now, row->pic_big);
}

int PendantShop::Event_Pendant(const platform::ControlEvent& e) {
  // Rejecting ids outside 1..6 keeps m_id valid for the handlers that use it later.
  if (e.p0 < 1 || e.p0 > kPendants) return 0;
  m_id = e.p0;
  SetPendant();
  game.musiclist.BtnSound();
  return 1;
}

int PendantShop::Event_Buy(const platform::ControlEvent&) {
  const data::PowerRow* row = Row(m_id);
  // The buy button stands for a pendant not yet owned.
  if (row == nullptr || Owned(m_id) != 0) return 0;
  // Payment comes before the ownership flag, so a short balance leaves the pendant unowned and the
  // buttons as they were.
  if (!Pay(game.pages.shop.shop, {row->price_gold, row->price_crystal})) return 0;
  Owned(m_id) = 1;
  EnableButton("btn_pendant_buy", false);
  EnableButton("btn_pendant_equip", true);
  game.musiclist.BtnSound();
  return 1;
}

int PendantShop::Event_Equip(const platform::ControlEvent&) {
  // The equip button stands for an owned pendant.
  if (Row(m_id) == nullptr || Owned(m_id) == 0) return 0;
  // A single field holds the equipped id, so this replaces the previous pendant, which stays
  // owned.
  game.Prop.m_extra_equips = m_id;
  SetPendantEquip();
  EnableButton("btn_pendant_equip", false);
  game.musiclist.BtnSound();
  return 1;
}

int PendantShop::Event_Back(const platform::ControlEvent&) {
  game.pages.shell.topbar.ShowPage("car_shop");
  game.musiclist.CloseSound();
  game.bridge.SystemRequest(platform::system_request_type::SE_HIDE_BANNER);
  return 1;
}

}  // namespace economy
