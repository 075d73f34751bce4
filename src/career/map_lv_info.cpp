/*
 * Shows the level the race manager holds, sells items for it and starts its race for one energy
 * point. On each show FillOffers picks an item and a price per slot into m_items, price_kinds and
 * prices, and Event_BuyItem sells from those arrays, so the player pays the price on display.
 * Event_Anim charges the energy and plays the start strip, whose callback, StartRace, opens the
 * story and closes this page.
 */
#include "career/map_lv_info.hpp"

#include <string>

#include "career/career_pages.hpp"
#include "career/control_fill.hpp"
#include "career/start_strip.hpp"
#include "economy/shop_pages.hpp"
#include "game.hpp"
#include "platform/system_request.hpp"
#include "race/target_symbol.hpp"
#include "ui/controls/button.hpp"
#include "ui/item_icons.hpp"
#include "ui/pages/shell_pages.hpp"

namespace career {

namespace {

// Both ids get special treatment in FillOffers, and Event_BuyItem does not queue this one for
// equipping.
constexpr int kTransform = 6;
constexpr int kMissile = 1;
constexpr int kLevelInfoGiftList = 5;
// Race mode 1..4 -> its symbol.
constexpr std::array<const char*, 4> kModeSymbols = {"maplv_type_item", "maplv_type_no_item",
                                                     "maplv_type_tt", "maplv_type_pk"};

// Builds numbered control names: "target_", 2 and "_lv_info" give target_2_lv_info.
std::string Indexed(const char* prefix, int i, const char* suffix = "") {
  return prefix + std::to_string(i) + suffix;
}

}  // namespace

MapLvInfo::MapLvInfo(Game& g) : Page(g) {
  On("btn_cancel_map_lv_info", &MapLvInfo::Event_Cancel);
  On("btn_start_map_lv_info", &MapLvInfo::Event_Anim);
  for (int i = 1; i <= kOffers; ++i)
    On(Indexed("btn_item_mi_", i), &MapLvInfo::Event_BuyItem);
  OnBack(&MapLvInfo::Event_Cancel);
}

platform::Result MapLvInfo::EventActive(const platform::Caller&) {
  starting = false;
  if (m_object != nullptr) m_object->PlayAnimation("lvinfo_ru", false);
  ShowLevel();
  race::TargetControls names{}, numbers{}, stars{};
  for (int i = 1; i <= kOffers; ++i) {
    names[i - 1] = Find(Indexed("target_", i, "_lv_info"));
    numbers[i - 1] = Find(Indexed("lvinfo_target_num_", i));
    stars[i - 1] = Find(Indexed("win_star_lv_", i));
  }
  race::SetTargetSymbol(game, names, numbers, &stars);
  game.pages.shell.topbar.ShowBG(true);
  // The 0 in the symbol is fixed text, not padding: city 3 gives mapinfo_03.
  if (const data::LevelRow* row = game.race_manager.CurrentRow())
    if (platform::Control* tex = Find("mapinfo_tex"))
      tex->SetSymbol("mapinfo_0" + std::to_string(row->m_city));
  if (platform::Control* core = Find("core")) core->Show(false);
  // The ids need setting only once, and they match the 1 to kOffers range that Event_BuyItem
  // accepts in p0.
  if (!built) {
    for (int i = 1; i <= kOffers; ++i)
      if (auto* b = Control<ui::Button>(Indexed("btn_item_mi_", i))) b->SetID(i);
    built = true;
  }
  FillOffers();
  OfferGiftList();
  return 1;
}

void MapLvInfo::ShowLevel() {
  const race::RaceManager& rm = game.race_manager;
  if (platform::Control* number = Find("map_info_level")) {
    // Shown again for map levels: a cup or challenge day before hid it.
    number->Show(rm.m_main_level < data::kFirstCupMain);
    const auto [main_tens, main_units] = rm.GetMainLevel();
    const auto [tens, units] = rm.GetSecondaryLevel();
    // One digit per child, in this order: a secondary pair of 1 and 3 puts map_lv_1 on child 2 and
    // map_lv_3 on child 3.
    const std::array<int, 4> digits = {main_tens, main_units, tens, units};
    for (int i = 0; i < 4; ++i)
      if (platform::Control* d = number->Child(i)) d->SetSymbol(Indexed("map_lv_", digits[i]));
  }
  const data::LevelRow* row = rm.CurrentRow();
  if (row == nullptr) return;
  // Modes count from 1, so mode 3 takes entry 2, maplv_type_tt. A mode outside the table leaves
  // the symbol as it was.
  if (row->m_Mode >= 1 && row->m_Mode <= static_cast<int>(kModeSymbols.size()))
    if (platform::Control* mode = Find("mode_lv_info"))
      mode->SetSymbol(kModeSymbols[row->m_Mode - 1]);
}

// A filled slot offers the item equipped there, and an empty one gets a suggestion. The seen flags
// cover equipped items in earlier slots only, not suggestions. With 6, 0, 0 equipped, the first
// empty slot finds kTransform seen and draws a random item, and the second offers kMissile.
void MapLvInfo::FillOffers() {
  bool transform_seen = false, missile_seen = false;
  int empty = 0;
  for (int i = 0; i < kOffers; ++i) {
    const int equipped = game.Prop.m_equips[static_cast<std::size_t>(i)];
    int item = equipped;
    if (equipped == 0) {
      ++empty;
      if (empty == 1 && !transform_seen)
        item = kTransform;
      else if (empty == 2 && !missile_seen)
        item = kMissile;
      else
        item = game.RandomInt(2, 5);
    }
    transform_seen = transform_seen || equipped == kTransform;
    missile_seen = missile_seen || equipped == kMissile;
    // Kept for the purchase, since a random suggestion could not be worked out again.
    m_items[static_cast<std::size_t>(i)] = item;
    const data::ItemRow* row = game.tables.exl_item_info.FindById(item);
    // Any gold price wins: an item priced in both is sold for gold and its crystal price is
    // ignored.
    const bool gold = row != nullptr && row->price_gold != 0;
    price_kinds[static_cast<std::size_t>(i)] = gold ? kGold : kCrystal;
    prices[static_cast<std::size_t>(i)] =
        row == nullptr ? 0 : (gold ? row->price_gold : row->price_crystal);
    ShowOffer(i + 1);
  }
}

void MapLvInfo::ShowOffer(int i) {
  platform::Control* button = Find(Indexed("btn_item_mi_", i));
  if (button == nullptr) return;
  const auto at = static_cast<std::size_t>(i - 1);
  const int item = m_items[at];
  // An item without an icon keeps the slot's old picture, and Event_BuyItem refuses it by the same
  // range.
  if (item >= 1 && item <= static_cast<int>(ui::kItemIcons.size()))
    SymbolNamed(*button, Indexed("item_icon_mi_", i), ui::ItemIcon(item));
  NumberNamed(*button, Indexed("item_num_mi_", i), game.Prop.Count(item));
  SymbolNamed(*button, Indexed("item_price_icon_mi_", i),
              price_kinds[at] == kGold ? "img_gold" : "img_cry");
  NumberNamed(*button, Indexed("item_price_mi_", i), prices[at]);
}

// No list, or mode 0, offers nothing. Mode 1 on main level 1 offers the list's own gifts; any
// other case offers the whole shop row by 1-based index, so four gifts give 1, 2, 3, 4.
void MapLvInfo::OfferGiftList() {
  state::GiftList* list = game.ZvCtrl.List(kLevelInfoGiftList);
  if (list == nullptr || list->Mode() == 0) return;
  if (list->Mode() == 1 && game.race_manager.m_main_level == 1) {
    game.pages.shop.shop.ShopGiftInfo(state::GetZVGiftsList(list).indexes);
    return;
  }
  std::vector<int> every;
  for (int i = 1; i <= static_cast<int>(game.ShopRow().gifts.size()); ++i)
    every.push_back(i);
  game.pages.shop.shop.ShopGiftInfo(every);
}

int MapLvInfo::Event_Cancel(const platform::ControlEvent&) {
  // Energy once charged always leads to its race.
  if (starting) return 1;
  const int main = game.race_manager.m_main_level;
  if (main < data::kFirstCupMain)
    game.pages.shell.topbar.ShowPage("map_lv");
  else if (main >= data::kDailyMain)
    game.pages.shell.topbar.ShowPage("daily_battle");
  game.musiclist.CloseSound();
  return 1;
}

int MapLvInfo::Event_Anim(const platform::ControlEvent&) {
  if (starting) return 1;
  // On a refusal starting stays false, so the button can be pressed again.
  if (!game.TiredData.Consume(1)) {
    game.musiclist.BtnSound();
    return 1;
  }
  game.musiclist.BtnSound();
  // The callback holds a bare pointer to this page, so the page must outlive the strip.
  starting = PlayStartStrip(Find("core"), [this] { StartRace(); });
  return 1;
}

void MapLvInfo::StartRace() {
  // A story that fails to open is only logged: the energy is already spent, so the steps after it
  // still run.
  try {
    ui().OpenWindow("story");
    game.pages.career.story.SetShowPage(1);
  } catch (const platform::UiError& e) {
    game.log.Print(std::string("map_lv_info: ") + e.what());
  }
  CloseSelf();
  game.race_manager.SetCoinLook(0);
  game.bridge.SystemRequest(platform::system_request_type::SE_HIDE_BANNER);
}

int MapLvInfo::Event_BuyItem(const platform::ControlEvent& e) {
  game.musiclist.BtnSound();
  if (e.p0 < 1 || e.p0 > kOffers) return 0;
  const auto at = static_cast<std::size_t>(e.p0 - 1);
  const int item = m_items[at];
  if (item < 1 || item > static_cast<int>(ui::kItemIcons.size())) return 0;
  // Nothing is handed over until the spend has succeeded; a refusal leaves the item count and the
  // slots untouched.
  const bool paid = price_kinds[at] == kGold ? game.pages.shop.shop.SpendGold(prices[at])
                                             : game.pages.shop.shop.SpendCrystal(prices[at]);
  if (!paid) return 0;
  ++game.Prop.Count(item);
  // A 0 in m_equips marks an empty slot. With none free, the purchase only raises the count.
  const bool slot_free = std::find(game.Prop.m_equips.begin(), game.Prop.m_equips.end(), 0) !=
                         game.Prop.m_equips.end();
  if (slot_free && item != kTransform) game.Prop.QueueEquips(item);
  // Redraws this offer alone; running FillOffers again would draw new random suggestions.
  ShowOffer(e.p0);
  game.bridge.Save();
  return 1;
}

}  // namespace career
