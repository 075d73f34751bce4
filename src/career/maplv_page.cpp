/*
 * Builds a fixed grid of rows once and refills it for the chosen map on each activation, showing
 * as many buttons as the map has levels and hiding the rest. The map number comes from the race
 * manager, so it must be set before the page is shown. Every position holds a level button and a
 * cup button on the same spot; levels fill the first positions and the map's cups follow them.
 * Presses read the number stored on the button, pass it to the race manager and change page, while
 * the prize button works from the star counts taken at activation.
 */
#include "career/maplv_page.hpp"

#include <array>
#include <optional>
#include <string>

#include "career/career_links.hpp"
#include "career/career_pages.hpp"
#include "career/control_fill.hpp"
#include "game.hpp"
#include "ui/controls/button.hpp"
#include "ui/controls/listboxv.hpp"
#include "ui/controls/listbutton.hpp"
#include "ui/pages/shell_pages.hpp"

namespace career {

namespace {

// Race mode 1..4 -> its symbol on a level button.
constexpr std::array<const char*, 4> kModeSymbols = {"maplv_type_item", "maplv_type_no_item",
                                                     "maplv_type_tt", "maplv_type_pk"};
constexpr int kStarImages = 3;
constexpr int kLockDecorations = 3;
constexpr int kLastCupPosition = 99;
constexpr int kAllStarsTip = 7;
constexpr int kFirstMapPrize = 6;  // map m's all-stars prize is sequence 6 + m

std::string Digit(int d) {
  return "map_lv_" + std::to_string(d);
}

// The first three children of a level's or cup's list button show its lock; the
// second of them the stars it needs.
void ShowLock(platform::Control* button, bool locked, int stars) {
  if (button == nullptr) return;
  for (int i = 0; i < kLockDecorations; ++i)
    if (platform::Control* c = button->Child(i)) c->Show(locked);
  // The star count is written only for a locked button; otherwise this child has just been hidden
  // and its old text does not show.
  if (platform::Control* c = button->Child(1); c != nullptr && locked)
    c->SetText(core::NumberText(stars));
  if (auto* lb = platform::BehaviourAs<ui::Listbutton>(button)) lb->Enable_Tex(!locked);
}

// The car id of the first car word in a cup's prize sequence.
std::optional<int> CupCar(Game& game, int cup) {
  const data::PrizeTables& prizes = game.tables.prizes;
  // Goes from the cup to its gift sequence number and from there to the sequence's words. A cup
  // without a sequence has no car.
  const int g = game.tables.exl_level_data_info.GetCiftID(cup, game.log);
  const std::vector<std::string>* words = prizes.top_gift.Sequence(g);
  if (words == nullptr) return std::nullopt;
  // The first word starting with "car" decides. If it yields no id of at least 1, later words are
  // not tried and the cup counts as having no car.
  for (const std::string& word : *words) {
    if (!word.starts_with("car")) continue;
    const int id = prizes.GetCarOrRoleID("car_key", word, &game.log);
    if (id < 1) return std::nullopt;
    return id;
  }
  return std::nullopt;
}

}  // namespace

MapLvPage::MapLvPage(Game& g) : Page(g) {
  On("btn_back", &MapLvPage::Event_Back);
  // All these names share one handler, which tells the levels apart by the ID in e.p0 and not by
  // the control's name.
  for (int i = 1; i <= 10; ++i)
    On("btn_map_lv_" + std::to_string(i), &MapLvPage::Event_Map_lv_Info);
  On("btn_map_cup", &MapLvPage::Event_Map_Cup);
  On("btn_cup_car", &MapLvPage::Event_Cup_Car);
  On("btn_maplv_gift", &MapLvPage::Event_Level_Gift);
  OnBack(&MapLvPage::Event_Back);
}

// Returns a reference, so the empty case needs a static vector that outlives the call. A map
// number outside the table gives that empty list.
const std::vector<int>& MapLvPage::MapCups() const {
  static const std::vector<int> kNone;
  const auto& cups = game.tables.exl_level_data_info.level_cup;
  return map >= 1 && map <= static_cast<int>(cups.size()) ? cups[map - 1] : kNone;
}

void MapLvPage::Build() {
  platform::Control* list = Find("list_btns_map_lv");
  platform::Control* bar = Find("btn_bar");
  platform::Control* cup_template = Find("btn_cup_level");
  if (list == nullptr || bar == nullptr || cup_template == nullptr ||
      bar->Find("btn_map_anim") == nullptr) {
    game.log.Print("map_lv: the layout lacks the list or a button template");
    return;
  }
  // Set only after the template checks, so a failed build is tried again on the next activation.
  // From here on the three vectors are filled to their full fixed size, which the indexing in
  // EventActive relies on.
  built = true;
  for (int r = 0; r < kRows; ++r) {
    platform::Control& row = ui().Clone(*bar);
    platform::Control& first = *row.Find("btn_map_anim");
    const platform::Vec2 at = first.GetPosition();
    for (int i = 1; i <= kPerRow; ++i) {
      // The row's own button serves as its first level and as the template for the other four, so
      // it is neither cloned for i = 1 nor added to the row again below.
      platform::Control& level = i == 1 ? first : ui().Clone(first);
      platform::Control& cup = ui().Clone(*cup_template);
      // Spreads five buttons evenly and symmetrically around x = 0, starting from the template's
      // position. With at.x = -400 the buttons land at -400, -200, 0, 200 and 400.
      const double x = at.x * (3 - i) / 2.0;
      for (platform::Control* b : {&level, &cup}) {
        if (b != &first) row.AddChild(*b);
        b->SetPosition(x, at.y);
      }
      cup.Show(false);
      // Positions run on across rows: the third button of the second row (r = 1) is 1 * 5 + 3 = 8.
      // Buttons are pushed in the same order, so position k is always at index k - 1.
      const int k = r * kPerRow + i;
      if (auto* lb = BehaviourNamed<ui::Listbutton>(level, "btn_map_lv_1")) {
        lb->SetID(k);
        lb->SetListBox(list);
      }
      if (auto* lb = BehaviourNamed<ui::Listbutton>(cup, "btn_map_cup")) lb->SetListBox(list);
      level_buttons.push_back(&level);
      cup_buttons.push_back(&cup);
    }
    list->AddChild(row);
    rows.push_back(&row);
  }
}

platform::Result MapLvPage::EventActive(const platform::Caller&) {
  // This is the total that unlock thresholds are compared with; map_stars, set further down,
  // counts the current map alone and is used for the prize.
  m_stars = game.GameLevel.GetStars();
  map = game.race_manager.m_main_level;
  if (!built) Build();
  // After a failed build the vectors are empty, so the page has to stop before the loops index
  // them.
  if (!built) return 1;
  const int n = std::min(game.tables.exl_level_data_info.LevelCount(map), kButtons);
  const int c = MapCups().empty() ? 0 : 1;
  // With 12 levels and a cup, 13 / 5 + 1 shows 3 rows. The loop below runs over the built rows, so
  // a larger result simply shows all of them.
  const int shown_rows = (n + c) / kPerRow + 1;
  for (int r = 0; r < kRows; ++r)
    rows[r]->Show(r < shown_rows);
  for (int k = 1; k <= kButtons; ++k) {
    level_buttons[k - 1]->Show(k <= n);
    // Cup buttons left over from the previously shown map are hidden here, before FillCup shows
    // the ones this map needs.
    cup_buttons[k - 1]->Show(false);
    if (k <= n) FillLevel(k);
  }
  const std::vector<int>& cups = MapCups();
  for (int i = 1; i <= static_cast<int>(cups.size()); ++i) {
    // Cups come straight after the last level: with 12 levels the first cup sits at position 13.
    // The limit keeps the position within the built buttons.
    if (n + i > kLastCupPosition) break;
    FillCup(n + i, i, cups[i - 1]);
  }
  map_stars = game.GameLevel.GetLevelStars(map);
  // Three stars for each shown level, so 12 levels make 36. Both counts must be set before
  // FillGift displays them, and Event_Level_Gift compares them later.
  map_max_stars = 3 * n;
  FillGift();
  if (auto* list = Control<ui::Listboxv>("list_btns_map_lv")) list->CalcLayout();
  game.pages.shell.topbar.ShowBG(true);
  if (m_object != nullptr) m_object->PlayAnimation("maplv_rujing", false);
  game.bridge.EventNoticeEx("ui_click_level", "level_" + std::to_string(map));
  return 1;
}

void MapLvPage::FillLevel(int k) {
  platform::Control& button = *level_buttons[k - 1];
  const data::LevelRow* row = game.tables.exl_level_data.Find(map, k);
  if (row == nullptr) return;
  if (row->m_Mode >= 1 && row->m_Mode <= static_cast<int>(kModeSymbols.size()))
    SymbolNamed(button, "level_model", kModeSymbols[row->m_Mode - 1]);
  SymbolNamed(button, "explain_map_level", row->m_name_map_lv);
  if (platform::Control* digits = button.Find("level_level")) {
    // The four child images take the main level's pair of digits first and the level's own pair
    // second; an absent child is skipped.
    const auto [main_tens, main_units] = game.race_manager.GetMainLevel();
    const auto [tens, units] = race::RaceManager::LevelChange(k);
    const std::array<int, 4> shown = {main_tens, main_units, tens, units};
    for (int i = 0; i < 4; ++i)
      if (platform::Control* d = digits->Child(i)) d->SetSymbol(Digit(shown[i]));
  }
  const auto& locks = game.playerdata.m_levellocks_normal;
  // The lock entry belongs to the whole map, so buying the map on the map page opens all its
  // levels here regardless of their star thresholds. A missing entry counts as not bought.
  const bool bought = map >= 1 && map <= static_cast<int>(locks.size()) && locks[map - 1] == 0;
  const bool open = m_stars >= row->m_unlockCount || bought || game.deblocking;
  const state::LevelRecord* record = game.GameLevel.Find(map, k);
  const int best = record == nullptr ? 0 : record->star;
  for (int i = 1; i <= kStarImages; ++i) {
    const std::string name = "map_lv_btn_star_" + std::to_string(i);
    ShowNamed(button, name, open);
    // A best result of 2 gives the won symbol to images 1 and 2 and the other symbol to image 3. A
    // level with no record counts as 0 stars.
    SymbolNamed(button, name, i <= best ? "win_star_a" : "win_star_n");
  }
  ShowLock(button.Find("btn_map_lv_1"), !open, row->m_unlockCount);
}

// position picks the button in the grid, index is the cup's place within this map, starting at 1,
// and cup is its main level number.
void MapLvPage::FillCup(int position, int index, int cup) {
  platform::Control& button = *cup_buttons[position - 1];
  button.Show(true);
  const auto& names = game.tables.exl_level_data_info.level_cup_name;
  if (map <= static_cast<int>(names.size()) && index <= static_cast<int>(names[map - 1].size()))
    SymbolNamed(button, "explain_map_level_1", names[map - 1][index - 1]);
  const int unlock = game.tables.LevelUnlockCount(cup);
  const bool locked = m_stars < unlock && !game.deblocking;
  platform::Control* cup_button = button.Find("btn_map_cup");
  // The two buttons carry different numbers: this one the cup's main level for Event_Map_Cup, the
  // car button the index that Event_Cup_Car looks up in MapCups.
  if (auto* lb = platform::BehaviourAs<ui::Listbutton>(cup_button)) lb->SetID(cup);
  ShowLock(cup_button, locked, unlock);
  // Hidden first so that the early returns below, for a cup already cleared or one without a car,
  // leave it hidden.
  ShowNamed(button, "btn_cup_car", false);
  if (auto* car_button = BehaviourNamed<ui::Button>(button, "btn_cup_car"))
    car_button->SetID(index);
  if (game.GameLevel.LevelClear(cup)) return;
  const std::optional<int> car = CupCar(game, cup);
  if (!car) return;
  if (const data::RewardSymbols* s = game.tables.gift_symbol_data.Of(data::RewardKind::kCar, *car))
    SymbolNamed(button, "cup_car", s->image);
  ShowNamed(button, "btn_cup_car", true);
}

// Runs on activation and again after a press on the prize button, so the button disappears as soon
// as the map's flag becomes 1.
void MapLvPage::FillGift() {
  platform::Control* gift = Find("btn_maplv_gift");
  if (gift == nullptr) return;
  const auto& flags = game.playerdata.m_level_gift_data;
  const bool taken = map >= 1 && map <= static_cast<int>(flags.size()) && flags[map - 1] == 1;
  gift->Show(!taken);
  if (taken) return;
  NumberNamed(*gift, "maplv_now_star", map_stars);
  NumberNamed(*gift, "maplv_all_star", map_max_stars);
}

platform::Result MapLvPage::EventKeyUp(int key) {
  // The developer key: every level pressable, no saved lock touched.
  if (key == 65) {
    for (platform::Control* level : level_buttons)
      if (auto* lb = BehaviourNamed<ui::Listbutton>(*level, "btn_map_lv_1")) lb->Enable_Tex(true);
    return 1;
  }
  return Page::EventKeyUp(key);
}

int MapLvPage::Event_Back(const platform::ControlEvent&) {
  game.pages.shell.topbar.ShowPage("map");
  game.musiclist.CloseSound();
  return 1;
}

int MapLvPage::Event_Map_lv_Info(const platform::ControlEvent& e) {
  game.race_manager.SetSecondaryLevel(e.p0);
  game.pages.shell.topbar.ShowPage("map_lv_info");
  game.musiclist.BtnSound();
  return 1;
}

int MapLvPage::Event_Map_Cup(const platform::ControlEvent& e) {
  game.race_manager.SetMainLevel(e.p0);
  game.race_manager.SetLeague(true);
  // The race manager now holds the cup's number as main level, so the map this page was showing is
  // passed on from the page's own field.
  game.pages.career.league.m_backlevel = map;
  game.pages.shell.topbar.ShowPage("map_lv_top");
  game.musiclist.BtnSound();
  return 1;
}

int MapLvPage::Event_Cup_Car(const platform::ControlEvent& e) {
  const std::vector<int>& cups = MapCups();
  if (e.p0 < 1 || e.p0 > static_cast<int>(cups.size())) return 1;
  const std::optional<int> car = CupCar(game, cups[e.p0 - 1]);
  if (!car) return 1;
  const data::RewardSymbols* s = game.tables.gift_symbol_data.Of(data::RewardKind::kCar, *car);
  game.pages.career.cup_giftcar.m_symbol = s == nullptr ? "" : s->third;
  // A window that cannot be opened is logged and the press still ends normally. The symbol is set
  // beforehand so that it is in place when the window opens.
  try {
    ui().OpenWindow("cup_giftcar");
  } catch (const platform::UiError& error) {
    game.log.Print(std::string("map_lv: ") + error.what());
  }
  game.musiclist.BtnSound();
  return 1;
}

int MapLvPage::Event_Level_Gift(const platform::ControlEvent&) {
  auto& flags = game.playerdata.m_level_gift_data;
  if (map < 1 || map > static_cast<int>(flags.size()) || flags[map - 1] == 1) return 1;
  const int sequence = kFirstMapPrize + map;
  // With 30 of 36 stars the tip appears and the flag stays as it was; with 36 of 36 the flag is
  // set, and a second press stops at the check above.
  if (map_stars < map_max_stars) {
    game.pages.shell.helppage.ShowTip(kAllStarsTip, true);
    ShowMapPrizes(game, sequence, true);
  } else {
    flags[map - 1] = 1;
    ShowMapPrizes(game, sequence, false);
  }
  game.musiclist.BtnSound();
  FillGift();
  return 1;
}

}  // namespace career
