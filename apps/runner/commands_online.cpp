// The scripted online service: its world, how it answers, unasked calls, the game
// clock the shell reports, and the online data store as the game holds it.

#include <filesystem>
#include <fstream>
#include <ostream>

#include "career/online/events_manager.hpp"
#include "runner/commands.hpp"

namespace runner {

namespace {

using platform::NetValue;

// Turns the file into a JSON value for the world, push and raw forms. A file that cannot be opened
// and one that does not parse are both reported as a malformed command, so no JSON parse error
// leaves this function.
NetValue ReadJsonFile(const Session& s, const std::string& name) {
  const std::filesystem::path path = s.FilePath(name);
  std::ifstream in(path);
  if (!in) Malformed("cannot read " + path.string());
  try {
    return NetValue::parse(in);
  } catch (const nlohmann::json::exception& e) {
    Malformed(name + ": not JSON: " + e.what());
  }
}

// The words match exactly, case included, and any other word ends the command with the list of
// those accepted.
host::OnlineKind KindOf(const std::string& word) {
  if (word == "raceinfo") return host::OnlineKind::kRaceInfo;
  if (word == "leaderboard") return host::OnlineKind::kLeaderboard;
  if (word == "festival") return host::OnlineKind::kFestival;
  Malformed("no online request \"" + word + "\" (raceinfo, leaderboard, festival)");
}

// Reads a[3] at once, so the caller must have checked for at least four words, as Online does.
host::AnswerMode ModeOf(const Session& s, const Args& a) {
  using What = host::AnswerMode::What;
  const std::string& m = a[3];
  host::AnswerMode mode;
  // Only after and raw take a fifth word: "online answer festival after 2" has five words, "online
  // answer festival now" four. The exact count is checked before a[4] is read below.
  const std::size_t words = m == "after" || m == "raw" ? 5 : 4;
  if (a.size() != words)
    Malformed("usage: online answer KIND now|after S|never|twice|over-only|empty|raw FILE");
  if (m == "now")
    mode.what = What::kNow;
  else if (m == "never")
    mode.what = What::kNever;
  else if (m == "twice")
    mode.what = What::kTwice;
  else if (m == "over-only")
    mode.what = What::kOverOnly;
  else if (m == "empty")
    mode.what = What::kEmpty;
  else if (m == "after") {
    mode.what = What::kAfter;
    mode.delay = ParseNumber(a[4], "the delay");
    // A delay of 0 is accepted.
    if (mode.delay < 0) Malformed("the delay must not be negative");
  } else if (m == "raw") {
    mode.what = What::kRaw;
    // The file is read when the command runs, so a bad one fails here and not when a request is
    // answered.
    mode.calls = ReadJsonFile(s, a[4]);
  } else {
    Malformed("no answer mode \"" + m + "\"");
  }
  return mode;
}

void Online(Session& s, const Args& a) {
  // Three words are the least any form has, and this check must come first: a[1] and a[2] are read
  // below, the latter in the error handler too.
  if (a.size() < 3) Malformed("usage: online world|answer|push|realreward ...");
  host::OnlineService& service = s.host().bridge().online;
  const std::string& what = a[1];
  try {
    if (what == "world" && a.size() == 3) {
      service.SetWorld(ReadJsonFile(s, a[2]));
    } else if (what == "answer" && a.size() >= 4) {
      service.SetMode(KindOf(a[2]), ModeOf(s, a));
    } else if (what == "push" && a.size() == 3) {
      // The push is handed the game clock as it stands now, so a scenario that wants another time
      // must run gametime first.
      service.Push(ReadJsonFile(s, a[2]), s.host().bridge().game_time);
    } else if (what == "realreward" && a.size() == 3 && (a[2] == "ok" || a[2] == "fail")) {
      service.SetRealReward(a[2] == "ok");
    } else {
      Malformed("usage: online world FILE | answer KIND MODE | push FILE | realreward ok|fail");
    }
  } catch (const host::OnlineScriptError& e) {
    // What the service rejects is reported as a malformed command, led by the command's third
    // word: the file name for world and push, the request kind for answer.
    Malformed(a[2] + ": " + e.what());
  }
}

void ShowOnline(Session& s, const Args&) {
  const career::EventsManager& store = s.game().events_manager;
  std::ostream& out = s.out();
  // An indent of -1 keeps each value on one line, and bytes that are not valid UTF-8 are replaced
  // where the default handler would throw.
  const auto dump = [](const NetValue& v) {
    return v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  };
  out << "racecount " << store.RaceCount << "\n";
  out << "date " << (store.NetTime ? dump(*store.NetTime) : "none") << "\n";
  for (const auto& [key, info] : store.RaceInfoList) {
    out << "race " << dump(key) << " " << dump(info) << "\n";
    // The store gives a null pointer where it holds nothing for the race, and that line is then
    // left out; an empty list still prints rows 0.
    if (const auto* rows = store.Ranks(key)) out << "  rows " << rows->size() << "\n";
    if (const auto* rank = store.SelfRank(key)) out << "  myrank " << dump(*rank) << "\n";
    if (const auto* prizes = store.Prizes(key)) out << "  prizes " << prizes->size() << "\n";
  }
}

void ExpectOnline(Session& s, const Args& a) {
  const career::EventsManager& store = s.game().events_manager;
  // The count is compared as a signed number, so an expected -1 is a plain mismatch and does not
  // wrap to a huge unsigned value.
  const auto check = [](const std::string& what, long long expected, std::size_t actual) {
    if (static_cast<long long>(actual) != expected)
      ExpectFailed("online " + what + ": expected " + std::to_string(expected) + ", got " +
                   std::to_string(actual));
  };
  if (a.size() == 4 && a[2] == "racecount") {
    check("racecount", ParseInt(a[3], "N"), static_cast<std::size_t>(store.RaceCount));
  } else if (a.size() == 5 && (a[2] == "rows" || a[2] == "prizes")) {
    // A race without a list counts as 0, so "rows KEY 0" holds both for an empty list and for none
    // at all.
    const auto* list = a[2] == "rows" ? store.Ranks(a[3]) : store.Prizes(a[3]);
    check(a[2] + " " + a[3], ParseInt(a[4], "N"), list ? list->size() : 0);
  } else if (a.size() == 4 && a[2] == "tip") {
    // The space at the end closes the number, so looking for tip 1 does not match a logged tip 12.
    const std::string line = "help_page tip " + std::to_string(ParseInt(a[3], "the tip")) + " ";
    if (!s.game().log.Contains(line)) ExpectFailed("online: no " + line + " was shown");
  } else {
    Malformed("usage: expect online racecount N | rows KEY N | prizes KEY N | tip N");
  }
}

}  // namespace

void RegisterOnlineCommands(CommandTable& t) {
  t["online"] = {
      "online world FILE | answer KIND MODE | push FILE | realreward ok|fail",
      "the scripted online service: its world, how a request is answered, unasked calls, "
      "the verdict on a prize claim",
      Online};
  t["gametime"] = {"gametime SECONDS", "sets the shell's game clock",
                   [](Session& s, const Args& a) {
                     if (a.size() != 2) Malformed("usage: gametime SECONDS");
                     const double v = ParseNumber(a[1], "the game time");
                     // Checked before the clock is set, so a refused value leaves the old time
                     // standing; 0 is allowed.
                     if (v < 0) Malformed("the game time must not be negative");
                     s.host().bridge().game_time = v;
                   }};
  ShowTargets()["online"] = {"show online", "the online data store", ShowOnline};
  ExpectTargets()["online"] = {"expect online racecount N|rows KEY N|prizes KEY N|tip N",
                               "the store's race count, a race's rows or prizes, or a tip shown",
                               ExpectOnline};
}

}  // namespace runner
