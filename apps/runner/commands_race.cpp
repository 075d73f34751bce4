// Race commands: set up and start a race, run it to its end, show and check it.
#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iomanip>
#include <sstream>

#include "career/career_pages.hpp"
#include "core/format.hpp"
#include "core/utf8.hpp"
#include "race/car.hpp"
#include "race/pages/battle.hpp"
#include "race/pages/race_pages.hpp"
#include "race/race_start.hpp"
#include "runner/commands.hpp"
#include "runner/nearest.hpp"
#include "ui/control_constants.hpp"
#include "ui/pages/shell_pages.hpp"

namespace runner {

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kLongestRace = 900;  // seconds before `race finish` gives up
// Seconds a started race takes at most to make its cars (loading, scene, start points).
constexpr double kLongestLoading = 60;
constexpr int kMostItems = 999999;  // stock of one item `give` may reach

int Whole(const std::string& text, const std::string& what) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size())
    Malformed(what + " must be a whole number, not " + text);
  return value;
}

constexpr const char* kRaceUsage =
    "usage: race LEVEL_KEY | MAIN SECONDARY [car N] [role N] [title] | "
    "race levels MAIN SECONDARY | race finish | race all";

std::vector<std::string> LevelKeys(Game& g) {
  std::vector<std::string> keys;
  for (const auto& [key, row] : g.tables.exl_level_data.Rows())
    keys.push_back(data::LevelKeyText(key));
  return keys;
}

// MAIN SECONDARY, or a level key: a level the level table holds.
data::LevelKey LevelOf(Session& s, const Args& a, std::size_t& next) {
  data::LevelKey key;
  if (const auto parsed = data::ParseLevelKey(a[next])) {
    key = *parsed;
    ++next;
  } else if (!a[next].empty() &&
             (std::isdigit(static_cast<unsigned char>(a[next][0])) != 0 || a[next][0] == '-')) {
    if (a.size() <= next + 1) Malformed(kRaceUsage);
    key = {Whole(a[next], "MAIN"), Whole(a[next + 1], "SECONDARY")};
    next += 2;
  } else {
    Unknown("race step", a[next], {"all", "finish", "levels", "LEVEL_KEY", "MAIN SECONDARY"});
  }
  if (s.game().tables.exl_level_data.Find(key) == nullptr)
    Unknown("level", data::LevelKeyText(key), LevelKeys(s.game()));
  return key;
}

// Leaves a race still on screen the way the end menu does, so the next one starts clean:
// the last race's cars and standings are gone before the new scene's level entity loads.
void LeaveRace(Game& g) {
  g.carlist.clear();
  g.race_manager.EmptyCarLists();
  g.race_manager.SetPlayer({});
  g.race_manager.Stop();
  for (const char* page : {"rank", "next", "winlose", "card", "level_end_menu", "battle",
                           "countdown", "scene_name", "story", "loading", "pause", "revive",
                           "battle_eliminated", "studyhint", "ctrl_option", "study_end"})
    if (g.ui.IsOpen(page)) g.ui.Close(g.ui.GetPage(page));
  // A race straight from start-up skips the logo chain and the title, as the hub would.
  for (const char* page : {"zvbox", "lqlogo", "mainbox"})
    if (g.ui.IsOpen(page)) g.ui.Close(g.ui.GetPage(page));
}

void StartRace(Session& s, const Args& a) {
  race::RaceManager& rm = s.game().race_manager;
  std::size_t next = 1;
  const data::LevelKey key = LevelOf(s, a, next);
  std::optional<int> car, role;
  // "title": through the level's story title card, as the level information page starts it.
  const bool title = a.back() == "title";
  const std::size_t end = a.size() - (title ? 1 : 0);
  for (; next < end; next += 2) {
    if (next + 1 >= end || (a[next] != "car" && a[next] != "role")) Malformed(kRaceUsage);
    (a[next] == "car" ? car : role) = Whole(a[next + 1], a[next] == "car" ? "car" : "role");
  }
  // The race skips the title page, so it loads the save first as the title page would.
  s.EnsureLoaded();
  LeaveRace(s.game());
  // A player who reaches the hub has raced the first tutorial race to its end.
  if (key.main != 0) s.game().playerdata.FirstRaceTutorial() = 1;
  rm.SetMainLevel(key.main);
  rm.SetSecondaryLevel(key.secondary);
  rm.SetPlayerChoice(car.value_or(rm.PlayerCarId()), role.value_or(rm.PlayerRoleId()));
  if (const auto refusal = race::RaceRefusal(s.game())) Malformed("cannot race: " + *refusal);
  if (!title) {
    // The hub's own start: the top bar (and the page it hosts) closes as the scene loads.
    s.game().pages.shell.main_page.Event_GameStart(platform::FromCode{});
    return;
  }
  s.game().ui.OpenWindow("story");
  s.game().pages.career.story.SetShowPage(1);
}

// race levels MAIN SECONDARY: the race manager's levels, as the world map and the level
// list set them, with no race started.
void SetLevels(Session& s, const Args& a) {
  if (a.size() != 3 && a.size() != 4) Malformed("usage: race levels MAIN SECONDARY | LEVEL_KEY");
  std::size_t next = 2;
  const data::LevelKey key = LevelOf(s, a, next);
  if (next != a.size()) Malformed("usage: race levels MAIN SECONDARY | LEVEL_KEY");
  s.EnsureLoaded();
  s.game().race_manager.SetMainLevel(key.main);
  s.game().race_manager.SetSecondaryLevel(key.secondary);
}

bool AllFinished(Game& g) {
  for (platform::EntityHandle car : g.race_manager.m_constcarlist)
    if (const race::Car* c = g.race_manager.CarOf(car); c != nullptr && !c->m_bRaceEnd)
      return false;
  return !g.race_manager.m_constcarlist.empty();
}

bool PlayerFinished(Game& g) {
  const race::Car* c = g.race_manager.PlayerCar();
  return c != nullptr && c->m_bRaceEnd;
}

// A run to the end takes the revive for the player as a watched rewarded video would (back
// to full HP, one transform item more), and says so.
void TakeRevive(Session& s) {
  Game& g = s.game();
  race::Revive& revive = g.pages.race.revive;
  if (!g.ui.IsOpen("revive") || !revive.m_isopen ||
      g.race_manager.CarOf(revive.m_player) == nullptr)
    return;
  revive.Event_Revive(platform::FromCode{});
  s.out() << "revive " << g.entity_system.Name(revive.m_player) << "\n";
}

// A first-play dialogue is tapped through with the back key, as a player in a hurry would:
// a key a line and one to leave. A dialogue the keys do not reach (closed, or under a page
// that takes them) is left as it is, holding the race.
void SkipDialogue(Session& s) {
  const career::Story& story = s.game().pages.career.story;
  if (!story.touch || !story.m_isopen) return;
  for (int keys = 0; story.touch && keys <= story.count; ++keys)
    s.host().ui().KeyUp(ui::kBackKey);
  if (!story.touch) s.out() << "story skipped\n";
}

// A race left in a frame (the car list emptied under a racing player) can never end: an
// online race has no revive, so a destroyed player's car leaves it at once.
void StopIfLeft(Game& g, bool racing, bool online, platform::EntityHandle player) {
  if (!racing || !g.carlist.empty()) return;
  const bool destroyed = online && g.pages.race.revive.m_player == player;
  Malformed(
      std::string("the race was left before its end") +
      (destroyed ? ": the player's car was destroyed, and an online race gives up at once" : ""));
}

// What the first-race tutorial waits for while it holds the race (its pages, or the HUD
// paused on a hint's press); nothing while it holds none.
std::optional<std::string> TutorialWait(Game& g) {
  const race::Battle& battle = g.pages.race.battle;
  // The HUD keeps the last race's stage until it opens for the next.
  if (!battle.tutorial.Running() || !g.ui.IsOpen("battle")) return std::nullopt;
  if (g.ui.IsOpen("studyhint"))
    return "a touch on studyhint.hint (anywhere on the page, or key 27)";
  if (g.ui.IsOpen("ctrl_option"))
    return "the steering choice: tap ctrl_option.btn_click_ctrl or ctrl_option.btn_gravity_ctrl";
  if (!battle.m_pause || g.ui.IsOpen("pause")) return std::nullopt;
  switch (battle.tutorial.m_tutorial) {
    case 2:
      return "a steering press: hold battle.btn_battle_left (or btn_battle_right) for a frame";
    case 3:
      return "item slot 1: tap battle.btn_battle_item_1";
    case 5:
      return "the transform: tap battle.btn_shapeshift";
    default:
      return std::nullopt;
  }
}

void RunUntil(Session& s, bool all) {
  Game& g = s.game();
  bool had_car = false;
  for (double t = 0; t < kLongestRace; t += kFrame) {
    SkipDialogue(s);
    TakeRevive(s);
    if (all ? AllFinished(g) : PlayerFinished(g)) return;
    const platform::EntityHandle player = g.race_manager.m_player;
    const bool racing = g.race_manager.PlayerCar() != nullptr && !g.carlist.empty();
    had_car = had_car || g.race_manager.PlayerCar() != nullptr;
    if (!had_car && t >= kLongestLoading)
      Malformed("no race is running: no car of the player after " +
                core::NumberText(kLongestLoading) + " s (start one with race LEVEL_KEY)");
    const bool online = g.race_manager.m_netrace;
    // The tutorial's pauses last until the player answers: no number of frames ends them.
    if (const auto wait = TutorialWait(g))
      Malformed("the first-race tutorial holds the race until " + *wait);
    s.Frame(kFrame);
    StopIfLeft(g, racing, online, player);
  }
  Malformed("the race did not end within " + core::NumberText(kLongestRace) + " s");
}

// The steering input the car component was last given, as `show race` and `expect` name it.
std::string_view SteeringText(Session& s, platform::EntityHandle car) {
  const host::CarModel* model = s.host().world().CarModelOf(car);
  if (model == nullptr) return "none";
  switch (model->steering()) {
    case platform::Steering::Left:
      return "left";
    case platform::Steering::Right:
      return "right";
    case platform::Steering::Straight:
      break;
  }
  return "straight";
}

std::string Optional(const std::optional<bool>& v) {
  return v ? (*v ? "true" : "false") : "none";
}

// Seconds as m:ss:cc.
std::string Clock(double seconds) {
  const auto centis = static_cast<long long>(seconds * 100 + 0.5);
  char text[32];
  std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", centis / 6000, centis / 100 % 60,
                centis % 100);
  return text;
}

// The laps a lap-time list shows: those the level has, the HUD's three at most (three for a
// race of no laps, whose lap times still count).
int ShownLaps(int maxround) {
  return maxround <= 0 ? 3 : std::min(maxround, 3);
}

void ShowRace(Session& s, const Args&) {
  Game& g = s.game();
  const race::RaceManager& rm = g.race_manager;
  std::ostringstream o;
  o << "race " << data::LevelKeyText({rm.m_main_level, rm.m_secondary_level}) << " layout "
    << rm.m_levelenableid << " mode " << (rm.m_mode ? std::to_string(*rm.m_mode) : "none")
    << " laps " << rm.m_maxround << " begin " << (rm.m_begin ? "true" : "false") << " winlose "
    << Optional(rm.m_winlose) << " cars " << g.carlist.size() << " finished "
    << rm.m_endcarlist.size() << "\n";
  o << std::fixed << std::setprecision(2);
  for (platform::EntityHandle car : rm.m_constcarlist) {
    const race::Car* c = rm.CarOf(car);
    if (c == nullptr) continue;
    std::string laptimes;
    for (int lap = 0; lap < ShownLaps(rm.m_maxround); ++lap)
      laptimes += (lap ? "," : "") + Clock(c->m_roundtime[static_cast<std::size_t>(lap)]);
    o << g.entity_system.Name(car) << " place " << rm.PlaceOf(car) << " laps " << c->m_round << "/"
      << rm.m_maxround << " laptimes " << laptimes << " time " << Clock(c->m_racetime)
      << " progress "
      << (g.entity_system.Car(car) != nullptr ? g.entity_system.Car(car)->RaceProgress() : 0)
      << " hp " << Rounded(c->m_hp) << "/" << Rounded(c->m_maxhp) << " gold " << c->m_gold
      << (c->m_isplayer ? " steering " + std::string(SteeringText(s, car)) : "")
      << (c->m_bRaceEnd ? " finished " + std::to_string(c->m_finalranking) : "") << "\n";
  }
  // The player's trophy counters that are not 0, in target-slot order.
  if (const race::Car* player = rm.PlayerCar()) {
    std::string line = "trophies";
    for (const std::string_view key : race::kTrophyKeys)
      if (const double n = player->TrophyCount(key); n != 0)
        line += " " + std::string(key) + " " + Rounded(n);
    o << line << "\n";
  }
  s.out() << o.str();
}

std::vector<std::string> ItemKeys() {
  return {race::itemstr.begin(), race::itemstr.end()};
}

}  // namespace

int ItemId(const std::string& text) {
  for (std::size_t i = 0; i < race::itemstr.size(); ++i)
    if (race::itemstr[i] == text || std::to_string(i + 1) == text) return static_cast<int>(i) + 1;
  return 0;
}

// The car of an entity name, or the player's when the name is empty.
race::Car& NamedCar(Session& s, const std::string& name) {
  Game& g = s.game();
  race::RaceManager& rm = g.race_manager;
  race::Car* c = rm.CarOf(name.empty() ? rm.m_player : g.entity_system.Find(name));
  if (c != nullptr) return *c;
  // Between the race's start and its cars: the scene and the start points are loading.
  if (rm.m_constcarlist.empty() &&
      (g.ui.IsOpen("loading") || g.ui.IsOpen("story") || g.ui.IsOpen("scene_name")))
    Malformed("the race is still loading: no car " + (name.empty() ? "Player" : name) +
              " yet (until page battle open waits for the race)");
  if (name.empty()) Malformed("no player's car is racing");
  std::vector<std::string> names;
  for (platform::EntityHandle car : rm.m_constcarlist)
    names.emplace_back(g.entity_system.Name(car));
  Unknown("car", name, names);
}

namespace {

// The name the standings page shows beside a car: a name symbol's key, or the name as text
// (the shell's player name for the player's car), in quotes.
std::string ShownName(Game& g, const race::Car& c) {
  if (c.m_nameid != "0000") return "playername" + c.m_nameid;
  constexpr std::size_t kMostNameBytes = 64;
  return "\"" +
         core::CleanUtf8(c.m_isplayer ? g.bridge.GetPlayerName() : c.m_name, kMostNameBytes) + "\"";
}

// Every car in its final order: place, entity name, shown name, lap times and finish time.
void ShowStandings(Session& s, const Args&) {
  Game& g = s.game();
  race::RaceManager& rm = g.race_manager;
  rm.EndRank();
  int place = 0;
  for (platform::EntityHandle car : rm.m_ranks) {
    const race::Car* c = rm.CarOf(car);
    if (c == nullptr) continue;
    std::string line = std::to_string(++place) + " " + std::string(g.entity_system.Name(car)) +
                       " " + ShownName(g, *c) + " laps";
    for (int lap = 0; lap < std::min(c->m_round, 3); ++lap)
      line += " " + Clock(c->m_roundtime[static_cast<std::size_t>(lap)]);
    // A car out of the race (eliminated or destroyed) has no finish time.
    const bool finished = rm.m_maxround != 0 && c->m_round >= rm.m_maxround;
    line += !c->m_bRaceEnd ? " running" : finished ? " finish " + Clock(c->m_racetime) : " out";
    s.out() << line << "\n";
  }
}

// A field of a car, or of the race when no car is named.
std::string Field(Session& s, const std::string& car_name, const std::string& field) {
  Game& g = s.game();
  race::RaceManager& rm = g.race_manager;
  if (car_name.empty()) {
    if (field == "level") return data::LevelKeyText({rm.m_main_level, rm.m_secondary_level});
    if (field == "winlose") return Optional(rm.m_winlose);
    if (field == "stars") return std::to_string(rm.EndStar().stars);
    if (field == "mode") return rm.m_mode ? std::to_string(*rm.m_mode) : "none";
    if (field == "maxround") return std::to_string(rm.m_maxround);
    if (field == "layout") return std::to_string(rm.m_levelenableid);
    if (field == "cars") return std::to_string(g.carlist.size());
    if (field == "finished") return std::to_string(rm.m_endcarlist.size());
    if (field == "begin") return rm.m_begin ? "true" : "false";
  }
  const race::Car* c = &NamedCar(s, car_name);
  const platform::EntityHandle car = c->m_object;
  if (field == "place") return std::to_string(c->m_bRaceEnd ? c->m_finalranking : rm.PlaceOf(car));
  if (field == "laps") return std::to_string(c->m_round);
  if (field == "car") return std::to_string(c->m_carid);
  if (field == "role") return std::to_string(c->m_roleid);
  if (field == "ended") return c->m_bRaceEnd ? "true" : "false";
  if (field == "hp") return Rounded(c->m_hp);
  if (field == "maxhp") return Rounded(c->m_maxhp);
  if (field == "gold") return std::to_string(c->m_gold);
  if (field == "steering") return std::string(SteeringText(s, car));
  if (field == "extra" && c->m_isplayer) {
    const int extra = g.pages.race.battle.m_extraitemid;
    return extra >= 1 && extra <= 6
               ? std::string(race::itemstr[static_cast<std::size_t>(extra - 1)])
               : "none";
  }
  for (const std::string_view key : race::kTrophyKeys)
    if (key == field) return Rounded(c->TrophyCount(field));
  if (const int item = ItemId(field); item != 0)
    return std::to_string(
        c->m_isplayer ? g.Prop.Count(item)
                      : c->m_item.find(race::itemstr[static_cast<std::size_t>(item - 1)])->second);
  std::vector<std::string> fields{"place", "laps",  "car",  "role",  "ended",
                                  "hp",    "maxhp", "gold", "extra", "steering"};
  if (car_name.empty())
    fields.insert(fields.end(), {"level", "winlose", "stars", "mode", "maxround", "layout", "cars",
                                 "finished", "begin"});
  fields.insert(fields.end(), race::kTrophyKeys.begin(), race::kTrophyKeys.end());
  fields.insert(fields.end(), race::itemstr.begin(), race::itemstr.end());
  Unknown("race field", field, fields);
}

}  // namespace

void RegisterRaceCommands(CommandTable& t) {
  t["race"] = {
      "race LEVEL_KEY | MAIN SECONDARY [car N] [role N] [title] | levels MAIN SECONDARY | "
      "finish | all",
      "starts a race as the hub does (loading the save first; title: through the level's "
      "story title card), sets the levels alone, "
      "or runs frames of 1/60 s until the player's race (finish) or every car's (all) "
      "has ended",
      [](Session& s, const Args& a) {
        if (a.size() < 2) Malformed(kRaceUsage);
        if (a[1] == "finish" || a[1] == "all") {
          Need(a, 2, 2, a[1] == "all" ? "race all" : "race finish");
          return RunUntil(s, a[1] == "all");
        }
        if (a[1] == "levels") return SetLevels(s, a);
        StartRace(s, a);
      }};
  t["give"] = {
      "give ITEM [COUNT]", "adds items (key such as missile, or id 1-6) to the player's stock",
      [](Session& s, const Args& a) {
        if (a.size() != 2 && a.size() != 3) Malformed("usage: give ITEM [COUNT]");
        const int item = ItemId(a[1]);
        if (item == 0) Unknown("item", a[1], ItemKeys());
        const int count = a.size() == 3 ? Whole(a[2], "COUNT") : 1;
        int& stock = s.game().Prop.Count(item);
        if (count < 1 || count > kMostItems - stock)
          Malformed("COUNT must be 1 or more, and the stock at most " + std::to_string(kMostItems));
        stock += count;
      }};
  t["equip"] = {"equip ITEM [ITEM [ITEM]]",
                "fills the three race item slots (items 1-5), the rest empty",
                [](Session& s, const Args& a) {
                  // The three race item slots, as the item shop's equip button leaves them.
                  if (a.size() < 2 || a.size() > 4) Malformed("usage: equip ITEM [ITEM [ITEM]]");
                  std::array<int, 3> slots{};
                  for (std::size_t i = 1; i < a.size(); ++i) {
                    const int item = ItemId(a[i]);
                    if (item < 1 || item > 5) Malformed("a slot holds items 1 to 5, not " + a[i]);
                    if (std::find(slots.begin(), slots.end(), item) != slots.end())
                      Malformed("item " + a[i] + " is in a slot already");
                    slots[i - 1] = item;
                  }
                  s.game().Prop.m_equips = slots;
                }};
  t["refuse"] = {"refuse [CAR] N",
                 "the car component refuses the car's next N item fires (-1 every one)",
                 [](Session& s, const Args& a) {
                   // The car component refuses the car's next N item fires; -1 every one.
                   if (a.size() != 2 && a.size() != 3) Malformed("usage: refuse [CAR] N");
                   const int n = Whole(a.back(), "N");
                   if (n < -1) Malformed("N must be -1 or more");
                   race::Car& car = NamedCar(s, a.size() == 3 ? a[1] : "");
                   host::CarModel* model = s.host().world().CarModelOf(car.m_object);
                   if (model == nullptr) Malformed("the car has no car component");
                   model->RefuseFire(n);
                 }};
  t["damage"] = {"damage [CAR] AMOUNT [player]",
                 "the car takes damage as from a hit (player: the player's hit)",
                 [](Session& s, const Args& a) {
                   // Damage as a hit delivers it; "player" makes it the player's hit.
                   const bool by_player = a.size() >= 3 && a.back() == "player";
                   const std::size_t n = a.size() - (by_player ? 1 : 0);
                   if (n != 2 && n != 3) Malformed("usage: damage [CAR] AMOUNT [player]");
                   const double amount = ParseNumber(a[n - 1], "AMOUNT");
                   race::Car& car = NamedCar(s, n == 3 ? a[1] : "");
                   car.Killedbyplayer(by_player);
                   car.CarDamage(amount);
                 }};
  t["fire"] = {"fire ITEM | fire extra",
               "the player's car uses an item from its stock, or the extra item from a box",
               [](Session& s, const Args& a) {
                 if (a.size() != 2) Malformed("usage: fire ITEM | fire extra");
                 if (a[1] == "extra") {
                   // The HUD's extra-item button: the item drawn from a box.
                   race::Battle& battle = s.game().pages.race.battle;
                   const int held = battle.m_extraitemid;
                   NamedCar(s, "");
                   battle.Event_UseExtraItem(platform::FromCode{});
                   s.out() << "fire extra: "
                           << (held != 0 && battle.m_extraitemid == 0 ? "fired" : "nothing fired")
                           << "\n";
                   return;
                 }
                 const int item = ItemId(a[1]);
                 if (item == 0) Unknown("item", a[1], ItemKeys());
                 const bool fired = NamedCar(s, "").UseItem(item);
                 s.out() << "fire " << race::itemstr[static_cast<std::size_t>(item - 1)] << ": "
                         << (fired ? "fired" : "nothing fired") << "\n";
               }};
  ShowTargets()["race"] = {"show race",
                           "the race manager's state and every car: place, lap, lap times, race "
                           "time, progress, hit points",
                           ShowRace};
  ShowTargets()["standings"] = {
      "show standings",
      "every car in its final order: place, name, lap times and finish time (m:ss:cc)",
      ShowStandings};
  ExpectTargets()["race"] = {"expect race [CAR] FIELD VALUE",
                             "a field of the race (level, winlose, stars, mode, ...) or of a car "
                             "(place, laps, hp, an item, "
                             "...; the player's when no CAR)",
                             [](Session& s, const Args& a) {
                               if (a.size() != 4 && a.size() != 5)
                                 Malformed("usage: expect race [CAR] FIELD VALUE");
                               const std::string car = a.size() == 5 ? a[2] : "";
                               const std::string& field = a[a.size() - 2];
                               const std::string got = Field(s, car, field);
                               // A number compares at the precision it is shown (40.0 is 40).
                               std::string expected = a.back();
                               double n = 0;
                               const auto [end, ec] = std::from_chars(
                                   expected.data(), expected.data() + expected.size(), n);
                               if (ec == std::errc() && end == expected.data() + expected.size())
                                 expected = Rounded(n);
                               if (got != expected)
                                 ExpectFailed("race " + (car.empty() ? "" : car + " ") + field +
                                              " is " + got + ", not " + a.back());
                             }};
}

}  // namespace runner
