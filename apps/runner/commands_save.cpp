// The save: the shell's save and load, restarts, set-up of saved values, and checks.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <ostream>
#include <tuple>

#include "core/format.hpp"
#include "host/headless_bridge.hpp"
#include "host/save_file.hpp"
#include "runner/commands.hpp"
#include "runner/nearest.hpp"
#include "state/festival.hpp"
#include "state/net_race.hpp"
#include "state/task.hpp"

namespace runner {

namespace {

std::string ValueText(const platform::SaveValue& v) {
  if (const auto* text = std::get_if<std::string>(&v)) return "\"" + *text + "\"";
  return core::NumberText(std::get<double>(v));
}

platform::SaveTable LiveTable(Session& s) {
  platform::SaveTable table;
  s.game().Save(table);
  return table;
}

// Keys in natural order: runs of digits compare as numbers (car2 before car10).
bool NaturalLess(const std::string& a, const std::string& b) {
  std::size_t i = 0, j = 0;
  const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  while (i < a.size() && j < b.size()) {
    if (digit(a[i]) && digit(b[j])) {
      const std::size_t i0 = i, j0 = j;
      while (i < a.size() && digit(a[i]))
        ++i;
      while (j < b.size() && digit(b[j]))
        ++j;
      std::string_view x(a.data() + i0, i - i0), y(b.data() + j0, j - j0);
      while (x.size() > 1 && x.front() == '0')
        x.remove_prefix(1);
      while (y.size() > 1 && y.front() == '0')
        y.remove_prefix(1);
      if (x.size() != y.size()) return x.size() < y.size();
      if (x != y) return x < y;
      continue;
    }
    if (a[i] != b[j]) return a[i] < b[j];
    ++i;
    ++j;
  }
  return a.size() - i < b.size() - j;
}

// The numbered keys of the save's lists that the game writes only for the entries a list
// holds now: the key's stem, its last number and whether it holds a text.
struct ListKeys {
  std::string_view stem;
  long long last;
  bool text;
};
constexpr ListKeys kListKeys[] = {
    {"festcoin", state::FestivalCoins::kMaxFestivals, false},
    {"racename", static_cast<long long>(state::OnlineClaims::kMaxRaces), true},
    {"task_", state::DailyTasks::kSlots, false},
};

// Whether a key the game writes holds a text (a key of a list, at any of its numbers, as
// well as the keys it writes now); nothing for a key the game never writes.
std::optional<bool> HoldsText(const platform::SaveTable& like, const std::string& key) {
  if (const platform::SaveValue* now = like.Find(key))
    return std::holds_alternative<std::string>(*now);
  for (const ListKeys& list : kListKeys) {
    if (key.size() <= list.stem.size() || key.compare(0, list.stem.size(), list.stem) != 0)
      continue;
    const std::string number = key.substr(list.stem.size());
    long long n = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), n);
    if (ec == std::errc() && end == number.data() + number.size() && number[0] != '0' && n >= 1 &&
        n <= list.last)
      return list.text;
  }
  return std::nullopt;
}

// "KEY = VALUE" of a set-up command from word `at` on: the key and its value, typed as
// the game keeps that key.
std::pair<std::string, platform::SaveValue> KeyValue(const platform::SaveTable& like, const Args& a,
                                                     std::size_t at, const std::string& usage) {
  if (a.size() != at + 3 || a[at + 1] != "=") Malformed("usage: " + usage);
  const std::string& key = a[at];
  const std::optional<bool> text = HoldsText(like, key);
  if (!text) Unknown("save key", key, KeysOf(like.Values()));
  if (*text) return {key, a[at + 2]};
  return {key, ParseNumber(a[at + 2], "the value of " + key)};
}

// set stars N: level records, in level order three stars each, that add up to N stars.
void SetStars(Session& s, const Args& a) {
  Need(a, 3, 3, "set stars N");
  s.EnsureLoaded();
  const double wanted = ParseNumber(a[2], "the stars");
  auto& records = s.game().GameLevel.records;
  const int most = s.game().GameLevel.GetAllStars();
  if (wanted < 0 || wanted > most || wanted != static_cast<int>(wanted))
    Malformed("set stars: a whole number 0.." + std::to_string(most));
  int left = static_cast<int>(wanted);
  for (auto& [main, rounds] : records)
    for (state::LevelRecord& record : rounds) {
      record.star = std::min(3, left);
      left -= record.star;
    }
}

// The load a set-up needs when nothing has loaded the save file yet: its values, as the
// title page would load them, but on the day it was saved, so that no day begins.
void LoadWithoutNewDay(Session& s) {
  host::HeadlessBridge& bridge = s.host().bridge();
  if (bridge.save_file().Looked() || !bridge.save_file().Exists()) return;
  Game& g = s.game();
  std::optional<double> saved_day;
  bridge.LoadAdjusted([&](platform::SaveTable& table) {
    if (const platform::SaveValue* v = table.Find("beforetime"))
      if (const auto* day = std::get_if<double>(v)) saved_day = *day;
    table.SetNumber("beforetime", g.clock.LocalMidnight(g.clock.Now()));
  });
  // The day stays the file's, so the next load begins the day it would have begun.
  g.playerdata.m_beforetime = saved_day.value_or(0);
}

// set save KEY = VALUE: the live state takes the value as a load would, without the day
// change a load performs and with every other value as it stands.
void SetSave(Session& s, const Args& a) {
  if (a.size() > 1 && a[1] == "stars") return SetStars(s, a);
  const std::string usage = "set save KEY = VALUE";
  if (a.size() < 2 || a[1] != "save") Malformed("usage: " + usage);
  Game& g = s.game();
  LoadWithoutNewDay(s);
  platform::SaveTable table = LiveTable(s);
  auto [key, value] = KeyValue(table, a, 2, usage);
  table.Set(key, std::move(value));
  if (const auto refusal = g.CheckSave(table)) Malformed("set save: " + *refusal);
  state::PlayerData& p = g.playerdata;
  const auto kept = std::tuple(p.m_havesave, p.m_beforetime, p.m_newday, p.m_nowtime, p.m_openreg);
  // The day is today's, so the load begins no new day.
  if (key != "beforetime") table.SetNumber("beforetime", g.clock.LocalMidnight(g.clock.Now()));
  g.Load(table);
  std::tie(p.m_havesave, p.m_beforetime, p.m_newday, p.m_nowtime, p.m_openreg) = kept;
  if (key == "beforetime") p.m_beforetime = std::get<double>(*table.Find("beforetime"));
}

// store KEY = VALUE: the save file holds the value, as an earlier run would have left it.
void Store(Session& s, const Args& a) {
  host::SaveFile file(s.options().save_dir);
  host::SaveFile::ReadResult read = file.Read();
  if (!read.problems.empty()) Malformed("store: the save is damaged: " + read.problems.front());
  auto [key, value] = KeyValue(LiveTable(s), a, 1, "store KEY = VALUE");
  platform::SaveTable table = read.table ? *read.table : LiveTable(s);
  table.Set(key, std::move(value));
  try {
    file.Write(table);
  } catch (const std::exception& e) {
    Malformed(std::string("store: ") + e.what());
  }
}

// expect save KEY OP VALUE, with OP one of = != > <; expect save KEY absent.
void ExpectSave(Session& s, const Args& a) {
  static const std::vector<std::string> ops{"=", "!=", ">", "<"};
  const bool absent = a.size() == 4 && a[3] == "absent";
  if (!absent && (a.size() != 5 || std::find(ops.begin(), ops.end(), a[3]) == ops.end()))
    Malformed("usage: expect save KEY =|!=|>|< VALUE | KEY absent");
  const platform::SaveTable table = LiveTable(s);
  const platform::SaveValue* v = table.Find(a[2]);
  if (absent) {
    if (v != nullptr) ExpectFailed("save " + a[2] + ": expected absent, got " + ValueText(*v));
    return;
  }
  const std::string& op = a[3];
  if (v == nullptr) {
    const auto near = Nearest(a[2], KeysOf(table.Values()));
    ExpectFailed("save " + a[2] + ": the key is not in the save table" +
                 (near.empty() ? "" : "; did you mean '" + near.front() + "'?"));
  }
  const std::string actual = ValueText(*v);
  if (op == ">" || op == "<") {
    const double bound = ParseNumber(a[4], "the bound");
    const double* n = std::get_if<double>(v);
    if (n == nullptr || (op == ">" ? !(*n > bound) : !(*n < bound)))
      ExpectFailed("save " + a[2] + ": expected " + op + " " + core::NumberText(bound) + ", got " +
                   actual);
    return;
  }
  const std::string expected = std::holds_alternative<std::string>(*v)
                                   ? "\"" + a[4] + "\""
                                   : core::NumberText(ParseNumber(a[4], "the expected value"));
  if ((actual == expected) != (op == "="))
    ExpectFailed("save " + a[2] + ": expected " + (op == "=" ? "" : "not ") + expected + ", got " +
                 actual);
}

}  // namespace

void RegisterSaveCommands(CommandTable& t) {
  t["save"] = {"save", "a page asks the shell to save: the save table is written to the file",
               [](Session& s, const Args& a) {
                 Need(a, 1, 1, "save");
                 s.game().bridge.Save();
               }};
  // A restart of the app: a started app is started again by the shell before the
  // title page loads the save, so start-up never runs over loaded state.
  t["reload"] = {"reload",
                 "restarts the app on the same save folder and phone, then loads the save",
                 [](Session& s, const Args& a) {
                   Need(a, 1, 1, "reload");
                   const bool started = s.app_started;
                   s.Restart();
                   if (started) StartApp(s);
                   s.game().bridge.Load();
                 }};
  t["load"] = {"load", "the shell loads the save file into the running game",
               [](Session& s, const Args& a) {
                 Need(a, 1, 1, "load");
                 s.game().bridge.Load();
               }};
  t["store"] = {"store KEY = VALUE", "writes one value into the save file before the game loads it",
                Store};
  t["set"] = {"set save KEY = VALUE | set stars N",
              "sets one value of the live player state by its save key, as a load would "
              "(no day change); or gives the level records N stars in all",
              SetSave};
  ShowTargets()["save"] = {"show save [KEY|PREFIX]",
                           "the save table the game would write now, keys in natural order; one "
                           "key when the table holds it, else the keys with that prefix",
                           [](Session& s, const Args& a) {
                             Need(a, 2, 3, "show save [KEY|PREFIX]");
                             const platform::SaveTable table = LiveTable(s);
                             const std::string prefix = a.size() > 2 ? a[2] : "";
                             std::vector<std::string> keys;
                             // A key the table holds is shown alone; otherwise a prefix.
                             const bool whole = table.Find(prefix) != nullptr;
                             for (const auto& [key, value] : table.Values())
                               if (whole ? key == prefix : key.rfind(prefix, 0) == 0)
                                 keys.push_back(key);
                             std::sort(keys.begin(), keys.end(), NaturalLess);
                             for (const std::string& key : keys)
                               s.out() << key << " = " << ValueText(*table.Find(key)) << "\n";
                           }};
  ExpectTargets()["save"] = {"expect save KEY =|!=|>|< VALUE | KEY absent",
                             "checks one value of the save table, or that it has no such key",
                             ExpectSave};
}

}  // namespace runner
