/*
 * Fills the online race list from the stored race records and opens the race whose button is
 * pressed. Activation covers the page with the wait page, then either requests the records or,
 * when some are stored, goes straight to Event_Raceinfo, which builds the buttons and closes the
 * wait page. Each kind of race has its own buttons and race keys in parallel vectors, addressed by
 * a number that starts at 1. A press carries that number back to OpenRace, which reads the race
 * anew by its key.
 */
#include "career/online/map_net.hpp"

#include "career/career_pages.hpp"
#include "career/online/online_links.hpp"
#include "career/online/online_view.hpp"
#include "career/online/race_info.hpp"
#include "game.hpp"
#include "ui/controls/listboxv.hpp"
#include "ui/controls/listbutton.hpp"
#include "ui/pages/shell_pages.hpp"

namespace career {

MapNet::MapNet(Game& g) : Page(g) {
  On("btn_n_rank", &MapNet::Event_Normal_Race);
  On("btn_a_rank", &MapNet::Event_Festival_Race);
  On("btn_back", &MapNet::Event_Back);
  operations.Add("Event_Raceinfo", {}, [this](const ui::OperationArgs&) { Event_Raceinfo(); });
  operations.Add("NoNetData", {}, [this](const ui::OperationArgs&) { NoNetData(); });
  OnBack(&MapNet::Event_Back);
}

platform::Result MapNet::EventActive(const platform::Caller&) {
  // These two controls are the templates that NextButton clones, so they stay hidden and just the
  // clones are shown.
  for (const char* name : {"btn_n_rank", "btn_a_rank"})
    if (platform::Control* t = Find(name)) t->Show(false);
  game.pages.career.net_waiting.Open(*this);
  game.pages.shell.topbar.ShowBG(true);
  // Takes the buttons of the last visit out of the list but keeps them in the vectors. NextButton
  // adds back as many as the new list needs, so a shorter list shows no leftovers.
  for (Buttons* b : {&normal_, &festival_})
    for (platform::Control* c : b->controls)
      c->RemoveFromParent();
  // Must be set before Event_Raceinfo runs below, which returns early on a closed page and would
  // leave the wait page up.
  m_isopen = true;
  if (game.events_manager.RaceCount == 0)
    game.events_manager.RequestRaceInfo();
  else
    Event_Raceinfo();
  return 1;
}

platform::Result MapNet::EventDeactive(const platform::Caller&) {
  // From here on a late answer is ignored by Event_Raceinfo.
  m_isopen = false;
  return 1;
}

// Leaves the way the back button does, so a player without an answer lands on the car shop page.
void MapNet::NoNetData() {
  Event_Back(platform::FromCode{});
}

int MapNet::Event_Back(const platform::ControlEvent&) {
  game.pages.shell.topbar.ShowPage("car_shop");
  game.musiclist.CloseSound();
  return 1;
}

// Returns the button for a number, cloning the template when no earlier button can be reused, or
// null when the list or the template is not found. Numbers must rise by one from 1: a new clone
// goes to the end of the vector, so a skipped number would make the index point past it.
platform::Control* MapNet::NextButton(Buttons& buttons, int number,
                                      std::string_view template_name) {
  platform::Control* list = Find("list_map_net");
  platform::Control* source = Find(template_name);
  if (list == nullptr || source == nullptr) return nullptr;
  const auto index = static_cast<std::size_t>(number - 1);
  if (index >= buttons.controls.size()) {
    platform::Control& clone = ui().Clone(*source);
    if (auto* b = platform::BehaviourAs<ui::Listbutton>(&clone)) {
      b->SetID(number);
      b->SetListBox(list);
    }
    buttons.controls.push_back(&clone);
    // Keeps keys as long as controls; the caller writes the race key into this place.
    buttons.keys.emplace_back();
  }
  platform::Control* button = buttons.controls[index];
  list->AddChild(*button);
  button->Show(true);
  return button;
}

// Shows the cars a race admits in the controls limit_car1, limit_car2 and so on, with the suffix
// "_a" on festival buttons. A car id of 0 hides its control, and a race open to any car counts as
// having 0 everywhere. Reused buttons may still show an earlier race's cars, so each control found
// is set either way.
void MapNet::ShowLimit(platform::Control& button, const RaceInfo& race, std::string_view suffix) {
  bool any_shown = false;
  for (std::size_t i = 0; i < race.limit.cars.size(); ++i) {
    platform::Control* c = button.Find("limit_car" + std::to_string(i + 1) + std::string(suffix));
    if (c == nullptr) continue;
    const int car = race.limit.any ? 0 : race.limit.cars[i];
    c->Show(car != 0);
    if (car != 0) {
      c->SetSymbol(CarNameSymbol(game, car));
      any_shown = true;
    }
  }
  // With no car shown, the second control is turned on again with the symbol net_wu.
  if (!any_shown)
    if (platform::Control* c = button.Find("limit_car2" + std::string(suffix))) {
      c->Show(true);
      c->SetSymbol("net_wu");
    }
}

void MapNet::FillNormal(platform::Control& button, const RaceInfo& race) {
  if (platform::Control* c = button.Find("net_name_n")) ui::ShowUtf8Text(*c, race.title);
  ShowLimit(button, race, "");
  const auto& icons = game.tables.exl_level_data_info.net_map_icon;
  if (auto it = icons.find(race.arena); it != icons.end())
    if (platform::Control* c = button.Find("net_icon_n")) c->SetSymbol(it->second);
  if (platform::Control* c = button.Find("start_time_n")) ui::ShowUtf8Text(*c, race.start_time);
  if (platform::Control* c = button.Find("end_time_n")) ui::ShowUtf8Text(*c, race.end_time);
  // Control names count from 1 and rewards from 0: reward1 shows rewards[0]. The fourth control
  // has no reward here and is hidden.
  for (int t = 1; t <= 3; ++t)
    ShowReward(game, button.Find("reward" + std::to_string(t)),
               race.rewards[static_cast<std::size_t>(t - 1)], 0, 1);
  if (platform::Control* c = button.Find("reward4")) c->Show(false);
}

void MapNet::FillFestival(platform::Control& button, const RaceInfo& race) {
  if (platform::Control* c = button.Find("net_name_a")) ui::ShowUtf8Text(*c, race.title);
  const auto& icons = game.tables.exl_level_data_info.net_fest_map_icon;
  if (auto it = icons.find(race.extent.icon); it != icons.end())
    if (platform::Control* c = button.Find("net_icon_a")) c->SetSymbol(it->second);
  ShowLimit(button, race, "_a");
  if (platform::Control* c = button.Find("start_time_a")) ui::ShowUtf8Text(*c, race.start_time);
  if (platform::Control* c = button.Find("end_time_a")) ui::ShowUtf8Text(*c, race.end_time);
}

void MapNet::Event_Raceinfo() {
  if (!m_isopen) {
    game.log.Print("race info kept; the race list is closed");
    return;
  }
  // Numbering restarts with each fill, so the first race takes button 1 again and overwrites its
  // old key.
  normal_count = 0;
  fest_count = 0;
  game.bridge.EventNotice("net_page");
  // Festivals wait here until the normal races are placed. Records in the order F1, N1, F2, N2
  // give normal buttons 1 and 2 for N1 and N2, then festival buttons 1 and 2 for F1 and F2.
  std::vector<RaceInfo> festivals;
  for (const auto& [key, record] : game.events_manager.RaceInfoList) {
    auto race = ReadRaceInfo(key, record, game.tables.exl_level_data_info, game.log);
    // Skips records that cannot be read and races that have not started. Of those left, a festival
    // that is over is dropped too, while a normal race stays listed.
    if (!race || !race->start) continue;
    if (race->festival()) {
      if (!race->over) festivals.push_back(std::move(*race));
      continue;
    }
    if (platform::Control* b = NextButton(normal_, ++normal_count, "btn_n_rank")) {
      FillNormal(*b, *race);
      normal_.keys[static_cast<std::size_t>(normal_count - 1)] = race->key;
    }
  }
  // Festivals come after the normal races.
  for (const RaceInfo& race : festivals)
    if (platform::Control* b = NextButton(festival_, ++fest_count, "btn_a_rank")) {
      FillFestival(*b, race);
      festival_.keys[static_cast<std::size_t>(fest_count - 1)] = race.key;
    }
  if (auto* list = Control<ui::Listboxv>("list_map_net")) list->CalcLayout();
  game.pages.career.net_waiting.CloseFor(*this);
  // The clock is verified just when the channel switch asks for it; a failure leaves the page
  // although the list is already filled.
  if (game.CtrlByChannel(state::ChannelSwitch::ctrl_net_time) &&
      !game.events_manager.TimeVerification())
    Event_Back(platform::FromCode{});
}

// Returns 1 when the race's page was opened and 0 when nothing was opened: the number is out of
// range, the store yields no race for the key, or the player's car is not admitted, which also
// shows a tip.
int MapNet::OpenRace(const Buttons& buttons, int number, bool festival) {
  const int count = festival ? fest_count : normal_count;
  if (number < 1 || number > count) return 0;
  const std::string& key = buttons.keys[static_cast<std::size_t>(number - 1)];
  const auto race = StoredRace(game, key);
  if (!race) return 0;
  if (!race->limit.Admits(game.race_manager.PlayerCarId())) {
    OpenTip(game, kTipCarLimit);
    return 0;
  }
  auto& pages = game.pages.career;
  // The page is shown before it gets its key, because showing it again can make it ask for its
  // earlier race; the key set last is the one chosen here. m_limit is true when the race admits
  // just certain cars.
  if (festival) {
    game.pages.shell.topbar.ShowPage("festival_net");
    pages.festival_net.m_limit = !race->limit.any;
    pages.festival_net.SetRaceKey(key);
  } else {
    game.pages.shell.topbar.ShowPage("race_page_net");
    pages.race_page_net.m_limit = !race->limit.any;
    pages.race_page_net.SetRaceKey(key);
  }
  game.musiclist.BtnSound();
  return 1;
}

int MapNet::Event_Normal_Race(const platform::ControlEvent& e) {
  return OpenRace(normal_, e.p0, false);
}

int MapNet::Event_Festival_Race(const platform::ControlEvent& e) {
  return OpenRace(festival_, e.p0, true);
}

}  // namespace career
