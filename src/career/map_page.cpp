/*
 * Clones one button for each map and cup from two layout templates, once, and places them in one
 * list in the order the level table gives. Each activation reads the star total afresh and then
 * sets every button's lock state from it, the saved lock entries and the developer switch. A press
 * on a map or cup stores the main level and the league flag in the race manager and then changes
 * page. A press on a lock button pays crystals, clears the saved entry and runs the same lock
 * evaluation again, so the list updates without being rebuilt.
 */
#include "career/map_page.hpp"

#include <string>

#include "career/control_fill.hpp"
#include "economy/shop_pages.hpp"
#include "game.hpp"
#include "platform/system_request.hpp"
#include "ui/controls/button.hpp"
#include "ui/controls/listboxv.hpp"
#include "ui/controls/listbutton.hpp"
#include "ui/pages/shell_pages.hpp"

namespace career {

namespace {

constexpr int kMapButton = 0;  // level_order: the next map button
constexpr int kCupButton = 1;  // level_order: the next cup button
constexpr int kCupIcons = 3;

ui::Listbutton* ListButton(platform::Control& button, std::string_view name) {
  return BehaviourNamed<ui::Listbutton>(button, name);
}

void SetButtonId(platform::Control& button, std::string_view name, int id) {
  if (auto* b = BehaviourNamed<ui::Button>(button, name)) b->SetID(id);
}

}  // namespace

MapPage::MapPage(Game& g) : Page(g) {
  On("btn_back", &MapPage::Event_Back);
  On("btn_map_1", &MapPage::Event_Map_lv);
  On("btn_map_c", &MapPage::Event_Map_Cup);
  On("btn_lock_normal", &MapPage::Event_Lock_Normal);
  On("btn_lock_cup", &MapPage::Event_Lock_Cup);
  OnBack(&MapPage::Event_Back);
}

// The star total is read before EvaluateLocks because Locked compares against m_stars. If Build
// fails, both button vectors are still empty, the lock loops do nothing, and the next activation
// tries the build again.
platform::Result MapPage::EventActive(const platform::Caller&) {
  m_stars = game.GameLevel.GetStars();
  if (!built) Build();
  EvaluateLocks();
  if (auto* list = Control<ui::Listboxv>("list_btn_map")) list->CalcLayout();
  game.pages.shell.topbar.ShowBG(true);
  if (m_object != nullptr) m_object->PlayAnimation("map_ru", false);
  game.bridge.EventNotice("ui_click_map");
  if (game.playerdata.m_vipexp == 0)
    game.bridge.SystemRequest(platform::system_request_type::SE_SHOW_BANNER);
  return 1;
}

// built is set after all three controls are found and before anything is cloned, so a failed
// lookup leaves no half-made list and a finished one is not cloned twice.
void MapPage::Build() {
  platform::Control* list = Find("list_btn_map");
  platform::Control* map_template = Find("btn_normal");
  platform::Control* cup_template = Find("btn_cup");
  if (list == nullptr || map_template == nullptr || cup_template == nullptr) {
    game.log.Print("map: the layout lacks the list or a button template");
    return;
  }
  built = true;
  const data::LevelInfo& info = game.tables.exl_level_data_info;
  for (int n = 1; n <= info.level_normal_num; ++n) {
    platform::Control& button = ui().Clone(*map_template);
    if (auto* lb = ListButton(button, "btn_map_1")) {
      // This ID comes back as e.p0 in Event_Map_lv, where it is stored as the main level. The lock
      // button below gets the same number for Event_Lock_Normal.
      lb->SetID(n);
      // The icon table may be shorter than the number of maps; a map past its end gets no symbol
      // set here.
      if (n <= static_cast<int>(info.level_icon.size()))
        lb->SetSymbol(info.level_icon[n - 1][0], info.level_icon[n - 1][1]);
      lb->SetListBox(list);
    }
    SymbolNamed(button, "title_map_btn", "map_" + std::to_string(n));
    SymbolNamed(button, "explain_map_btn", "map_name_" + std::to_string(n));
    SetButtonId(button, "btn_lock_normal", n);
    map_buttons.push_back(&button);
  }
  for (int n = 1; n <= info.level_cup_num; ++n) {
    platform::Control& button = ui().Clone(*cup_template);
    if (auto* lb = ListButton(button, "btn_map_c")) {
      // Cups take main level numbers from kFirstCupMain upwards: cup 1 gets kFirstCupMain itself,
      // cup 2 the number after it. Event_Lock_Cup subtracts the same offset, so both places have
      // to change together.
      lb->SetID(data::kFirstCupMain - 1 + n);
      lb->SetListBox(list);
    }
    SymbolNamed(button, "cupname_map_btn", "map_cup_" + std::to_string(n));
    SetButtonId(button, "btn_lock_cup", data::kFirstCupMain - 1 + n);
    cup_buttons.push_back(&button);
  }
  // Both price vectors match their button vectors in length, so a button number that passes the
  // range check in the lock handlers is also a valid button index.
  map_prices.assign(map_buttons.size(), 0);
  cup_prices.assign(cup_buttons.size(), 0);
  std::size_t next_map = 0, next_cup = 0;
  // Each position takes the next unused button of its kind. With level_order 0, 0, 1, 0 the list
  // becomes map 1, map 2, cup 1, map 3, and the third unlock price lands in cup_prices[0].
  for (int pos = 1; pos <= info.level_big_num; ++pos) {
    if (pos > static_cast<int>(info.level_order.size())) break;
    const int kind = info.level_order[pos - 1];
    const int price = info.level_unlock_price[pos - 1];
    platform::Control* button = nullptr;
    if (kind == kMapButton && next_map < map_buttons.size()) {
      map_prices[next_map] = price;
      button = map_buttons[next_map++];
      NumberNamed(*button, "lock_cry_n", price);
    } else if (kind == kCupButton && next_cup < cup_buttons.size()) {
      cup_prices[next_cup] = price;
      button = cup_buttons[next_cup++];
      NumberNamed(*button, "lock_cry_c", price);
    }
    // A position of another kind, or one for which no button of its kind is left, adds nothing to
    // the list.
    if (button == nullptr) continue;
    list->AddChild(*button);
    button->Show(true);
  }
}

// With 25 stars and a threshold of 30 the button is locked while its entry is 1. Reaching 30
// stars, an entry of 0 or the developer switch is each enough to open it.
bool MapPage::Locked(int unlock_stars, int lock_entry) const {
  return m_stars < unlock_stars && lock_entry != 0 && !game.deblocking;
}

void MapPage::EvaluateLocks() {
  for (int map = 1; map <= static_cast<int>(map_buttons.size()); ++map)
    EvaluateMap(map);
  for (int cup = 1; cup <= static_cast<int>(cup_buttons.size()); ++cup)
    EvaluateCup(cup);
}

void MapPage::EvaluateMap(int map) {
  platform::Control& button = *map_buttons[map - 1];
  const auto& locks = game.playerdata.m_levellocks_normal;
  // A saved list shorter than the button list reads as 1, not bought, so such a map opens by stars
  // or the switch alone. EvaluateCup follows the same rule.
  const int entry = map <= static_cast<int>(locks.size()) ? locks[map - 1] : 1;
  const int unlock = game.tables.LevelUnlockCount(map);
  const bool locked = Locked(unlock, entry);
  if (auto* lb = ListButton(button, "btn_map_1")) lb->Enable_Tex(!locked);
  for (const char* name : {"now_star", "star/", "all_star"})
    ShowNamed(button, name, !locked);
  for (const char* name : {"need_normal", "need_star_num_normal", "win_star_normal"})
    ShowNamed(button, name, locked);
  ShowNamed(button, "btn_lock_normal", locked);
  if (locked) {
    NumberNamed(button, "need_star_num_normal", unlock);
  } else {
    NumberNamed(button, "now_star", game.GameLevel.GetLevelStars(map));
    NumberNamed(button, "all_star", game.GameLevel.GetLevelAllStar(map).first);
  }
  const auto& cups = game.tables.exl_level_data_info.level_cup;
  const std::vector<int> none;
  // none is a named local so that the reference has a living vector to bind to when the table has
  // no row for this map; the icons are then all hidden.
  const std::vector<int>& map_cups = map <= static_cast<int>(cups.size()) ? cups[map - 1] : none;
  for (int j = 1; j <= kCupIcons; ++j) {
    const std::string name = "map_cup_icon" + std::to_string(j);
    const bool has_cup = j <= static_cast<int>(map_cups.size());
    ShowNamed(button, name, has_cup);
    if (!has_cup) continue;
    // The clear symbol needs an open map as well as a cleared cup, so a locked map shows the other
    // symbol even for a cup already won.
    const bool gold = !locked && game.GameLevel.LevelClear(map_cups[j - 1]);
    SymbolNamed(button, name, gold ? "map_bei_jin" : "map_bei_hui");
  }
}

void MapPage::EvaluateCup(int cup) {
  platform::Control& button = *cup_buttons[cup - 1];
  const auto& locks = game.playerdata.m_levellocks_cup;
  const int entry = cup <= static_cast<int>(locks.size()) ? locks[cup - 1] : 1;
  // The lock entry is indexed by cup number, but the star threshold is looked up by main level
  // number, hence the offset.
  const int unlock = game.tables.LevelUnlockCount(data::kFirstCupMain - 1 + cup);
  const bool locked = Locked(unlock, entry);
  if (auto* lb = ListButton(button, "btn_map_c")) lb->Enable_Tex(!locked);
  for (const char* name : {"need_cup", "need_star_num_cup", "win_star_cup", "btn_lock_cup"})
    ShowNamed(button, name, locked);
  if (locked) NumberNamed(button, "need_star_num_cup", unlock);
}

// Changes nothing but the buttons' enabled state. Lock decorations stay visible, and the next
// EvaluateLocks puts the real state back.
void MapPage::EnableAll() {
  for (platform::Control* button : map_buttons)
    if (auto* lb = ListButton(*button, "btn_map_1")) lb->Enable_Tex(true);
  for (platform::Control* button : cup_buttons)
    if (auto* lb = ListButton(*button, "btn_map_c")) lb->Enable_Tex(true);
}

platform::Result MapPage::EventKeyUp(int key) {
  // The developer key: every button pressable, no saved lock touched.
  if (key == 65) {
    EnableAll();
    return 1;
  }
  return Page::EventKeyUp(key);
}

int MapPage::Event_Back(const platform::ControlEvent&) {
  game.pages.shell.topbar.ShowPage("main_page");
  game.musiclist.CloseSound();
  game.bridge.SystemRequest(platform::system_request_type::SE_HIDE_BANNER);
  return 1;
}

int MapPage::Event_Map_lv(const platform::ControlEvent& e) {
  // The level and flag are stored before ShowPage because the level list reads m_main_level when
  // it becomes active.
  game.race_manager.SetMainLevel(e.p0);
  game.race_manager.SetLeague(false);
  game.pages.shell.topbar.ShowPage("map_lv");
  game.musiclist.BtnSound();
  return 1;
}

int MapPage::Event_Map_Cup(const platform::ControlEvent& e) {
  game.race_manager.SetMainLevel(e.p0);
  game.race_manager.SetLeague(true);
  game.pages.shell.topbar.ShowPage("map_lv_top");
  game.musiclist.BtnSound();
  return 1;
}

// The index is checked before any crystals are spent, and the entry is cleared only once the
// payment succeeds. Saving comes last so that the save holds the opened lock.
void MapPage::BuyOpen(std::vector<int>& locks, int index, int price) {
  if (index < 0 || index >= static_cast<int>(locks.size())) return;
  if (!game.pages.shop.shop.SpendCrystal(price)) return;
  locks[index] = 0;
  EvaluateLocks();
  game.bridge.Save();
}

int MapPage::Event_Lock_Normal(const platform::ControlEvent& e) {
  const int map = e.p0;
  if (map >= 1 && map <= static_cast<int>(map_prices.size()))
    BuyOpen(game.playerdata.m_levellocks_normal, map - 1, map_prices[map - 1]);
  return 1;
}

int MapPage::Event_Lock_Cup(const platform::ControlEvent& e) {
  // Turns the button ID back into a cup number: an ID of kFirstCupMain gives cup 1, which is index
  // 0 in the locks and prices.
  const int cup = e.p0 - (data::kFirstCupMain - 1);
  if (cup >= 1 && cup <= static_cast<int>(cup_prices.size()))
    BuyOpen(game.playerdata.m_levellocks_cup, cup - 1, cup_prices[cup - 1]);
  return 1;
}

}  // namespace career
