/*
 * Plays the online server for a headless game: a request becomes a list of calls on the game's
 * entry points, which is queued and run once its time has come. The content comes from a scripted
 * world, and a mode for each kind of request decides whether the answer is immediate, late,
 * doubled, empty, raw or absent. Scripts are checked on entry, in SetWorld, SetMode and Push,
 * because Run reads names and arguments without checking them. Deliver must be given times from
 * the same clock as the requests.
 */
#include "host/online_service.hpp"

#include <algorithm>
#include <map>

namespace host {

using platform::NetValue;

namespace {

// Each entry point with the kinds of its arguments: k key text, t any text, v any value,
// b flag, o an optional key (text or null).
const std::map<std::string, std::string, std::less<>> kCalls{{"Init", ""},
                                                             {"SetNetTime", "v"},
                                                             {"SetNetworkWait", "b"},
                                                             {"AddRaceInfoList", "kv"},
                                                             {"ClearRankList", "k"},
                                                             {"AddRankList", "kv"},
                                                             {"ClearTable", "to"},
                                                             {"AddMyRank", "kv"},
                                                             {"AddFest", "kv"},
                                                             {"AddFestWinner", "kv"},
                                                             {"RequestOver", "t"},
                                                             {"GetRealReward", "b"}};

// Expects a call that CheckCalls would accept, since get_ref and get throw on a value of another
// type. A name outside kCalls would match no branch and do nothing.
void Run(platform::GameExports& game, const NetValue& call) {
  const std::string& name = call[0].get_ref<const std::string&>();
  platform::OnlineStore& store = game.Online();
  const auto text = [&](std::size_t i) -> const std::string& {
    return call[i].get_ref<const std::string&>();
  };
  if (name == "Init") store.Init();
  if (name == "SetNetTime") store.SetNetTime(call[1]);
  if (name == "SetNetworkWait") store.SetNetworkWait(call[1].get<bool>());
  if (name == "AddRaceInfoList") store.AddRaceInfoList(text(1), call[2]);
  if (name == "ClearRankList") store.ClearRankList(text(1));
  if (name == "AddRankList") store.AddRankList(text(1), call[2]);
  if (name == "ClearTable") {
    // A key left out and a null key both arrive as an empty optional: ["ClearTable",
    // "FestWinners"] and the same list ending in null make the same call.
    std::optional<std::string_view> key;
    if (call.size() > 2 && call[2].is_string()) key = text(2);
    store.ClearTable(text(1), key);
  }
  if (name == "AddMyRank") store.AddMyRank(text(1), call[2]);
  if (name == "AddFest") store.AddFest(text(1), call[2]);
  if (name == "AddFestWinner") store.AddFestWinner(text(1), call[2]);
  if (name == "RequestOver") store.RequestOver(text(1));
  if (name == "GetRealReward") game.GetRealReward(call[1].get<bool>());
}

// A list of one call; braces alone would read a name and a value as an object.
NetValue Calls(NetValue call) {
  NetValue calls = NetValue::array();
  calls.push_back(std::move(call));
  return calls;
}

// The pointer leads into world itself, so it holds only while that value is unchanged. Null means
// that the list or the key is absent.
const NetValue* Entry(const NetValue& world, const char* list, const std::string& key) {
  auto it = world.find(list);
  if (it == world.end()) return nullptr;
  auto entry = it->find(key);
  return entry == it->end() ? nullptr : &*entry;
}

}  // namespace

void OnlineService::CheckCalls(const NetValue& calls) {
  if (!calls.is_array()) throw OnlineScriptError("the calls must be a list");
  for (std::size_t i = 0; i < calls.size(); ++i) {
    const std::string where = "call " + std::to_string(i + 1) + ": ";
    const NetValue& call = calls[i];
    if (!call.is_array() || call.empty() || !call[0].is_string())
      throw OnlineScriptError(where + "must be a list [\"Name\", arguments...]");
    auto it = kCalls.find(call[0].get_ref<const std::string&>());
    if (it == kCalls.end())
      throw OnlineScriptError(where + "no entry point " + call[0].get<std::string>());
    const std::string& kinds = it->second;
    // Only a trailing 'o' may be left out. ClearTable has kinds "to": one argument passes because
    // 1 + 1 equals 2, two pass directly, and none is refused because 0 + 1 does not equal 2.
    const bool optional_last = !kinds.empty() && kinds.back() == 'o';
    const std::size_t given = call.size() - 1;
    if (given != kinds.size() && !(optional_last && given + 1 == kinds.size()))
      throw OnlineScriptError(where + it->first + " takes " + std::to_string(kinds.size()) +
                              " arguments");
    for (std::size_t a = 0; a < given; ++a) {
      const NetValue& v = call[a + 1];
      const char k = kinds[a];
      const bool ok = k == 'v' || ((k == 'k' || k == 't') && v.is_string()) ||
                      (k == 'b' && v.is_boolean()) || (k == 'o' && (v.is_string() || v.is_null()));
      if (!ok)
        throw OnlineScriptError(where + "argument " + std::to_string(a + 1) + " of " + it->first +
                                " has the wrong kind");
    }
  }
}

void OnlineService::SetWorld(const NetValue& world) {
  if (!world.is_object()) throw OnlineScriptError("the world must be an object");
  for (const auto& [key, value] : world.items()) {
    if (key == "date") continue;
    if (key == "races") {
      if (!value.is_array()) throw OnlineScriptError("races: must be a list");
      // The contains tests must stand before the lookup, as reading an absent key of a constant
      // JSON object is not allowed.
      for (const NetValue& race : value)
        if (!race.is_object() || !race.contains("key") || !race["key"].is_string() ||
            !race.contains("info"))
          throw OnlineScriptError("races: each race is {\"key\": text, \"info\": record}");
      continue;
    }
    if (key != "leaderboards" && key != "ranks" && key != "prizes" && key != "winners")
      throw OnlineScriptError(key + ": not a part of the world");
    if (!value.is_object()) throw OnlineScriptError(key + ": must be an object by race key");
    // A rank is one value per race, which Answer passes on whole, so its kind is left open. The
    // other three are looped over and must be lists.
    if (key != "ranks")
      for (const auto& [race, list] : value.items())
        if (!list.is_array()) throw OnlineScriptError(key + "." + race + ": must be a list");
  }
  // Stored after all the checks, so a refused world leaves the former one in use.
  world_ = world;
}

void OnlineService::SetMode(OnlineKind kind, AnswerMode mode) {
  // Raw calls are checked here, before the mode is stored, because Ask queues them as they are. A
  // bad list throws to whoever sets the mode and leaves the old mode in place.
  if (mode.what == AnswerMode::What::kRaw) CheckCalls(mode.calls);
  modes_[static_cast<int>(kind)] = std::move(mode);
}

void OnlineService::Push(const NetValue& calls, double now) {
  CheckCalls(calls);
  Queue(calls, now);
}

// Builds the answer from the world as it stands when asked, so a later SetWorld does not alter one
// already queued. Clearing calls come before the rows, and RequestOver closes the list. A race the
// world does not know still gets its clearing calls and RequestOver, with no rows between them.
NetValue OnlineService::Answer(OnlineKind kind, const std::string& key) const {
  NetValue calls = NetValue::array();
  const auto add = [&](NetValue call) { calls.push_back(std::move(call)); };
  switch (kind) {
    case OnlineKind::kRaceInfo:
      if (auto races = world_.find("races"); races != world_.end())
        for (const NetValue& race : *races)
          add({"AddRaceInfoList", race["key"], race["info"]});
      if (auto date = world_.find("date"); date != world_.end()) add({"SetNetTime", *date});
      add({"RequestOver", "RaceInfo"});
      break;
    case OnlineKind::kLeaderboard:
      add({"ClearRankList", key});
      if (const NetValue* rows = Entry(world_, "leaderboards", key))
        for (const NetValue& row : *rows)
          add({"AddRankList", key, row});
      if (const NetValue* rank = Entry(world_, "ranks", key)) add({"AddMyRank", key, *rank});
      add({"RequestOver", "RankList"});
      break;
    case OnlineKind::kFestival:
      add({"ClearTable", "FestReward", key});
      add({"ClearTable", "FestWinners", key});
      if (const NetValue* prizes = Entry(world_, "prizes", key))
        for (const NetValue& prize : *prizes)
          add({"AddFest", key, prize});
      if (const NetValue* winners = Entry(world_, "winners", key))
        for (const NetValue& winner : *winners)
          add({"AddFestWinner", key, winner});
      add({"RequestOver", "Fest"});
      break;
  }
  return calls;
}

void OnlineService::Ask(OnlineKind kind, const std::string& race_key, double now) {
  // Indexed by the kind's number, so the names must keep the order of OnlineKind's values and
  // match the ones Answer ends with.
  static constexpr const char* kOver[] = {"RaceInfo", "RankList", "Fest"};
  const AnswerMode& mode = modes_[static_cast<int>(kind)];
  using What = AnswerMode::What;
  switch (mode.what) {
    case What::kNow:
      Queue(Answer(kind, race_key), now);
      break;
    case What::kAfter:
      // A request at 10 with a delay of 2.5 is due at 12.5 and goes out with the first Deliver at
      // or after that time.
      Queue(Answer(kind, race_key), now + mode.delay);
      break;
    case What::kNever:
      break;
    case What::kTwice:
      Queue(Answer(kind, race_key), now);
      Queue(Answer(kind, race_key), now);
      break;
    case What::kOverOnly:
      Queue(Calls({"RequestOver", kOver[static_cast<int>(kind)]}), now);
      break;
    case What::kEmpty: {
      // Unlike kOverOnly, this also clears what the request would have filled, so the game is left
      // with an empty result rather than its earlier rows.
      NetValue calls = Calls({"SetNetworkWait", true});
      if (kind == OnlineKind::kLeaderboard) calls.push_back({"ClearRankList", race_key});
      if (kind == OnlineKind::kFestival) {
        calls.push_back({"ClearTable", "FestReward", race_key});
        calls.push_back({"ClearTable", "FestWinners", race_key});
      }
      calls.push_back({"RequestOver", kOver[static_cast<int>(kind)]});
      Queue(std::move(calls), now);
      break;
    }
    case What::kRaw:
      Queue(mode.calls, now);
      break;
  }
}

void OnlineService::Claim(double now) {
  Queue(Calls({"GetRealReward", real_reward_ok_}), now);
}

void OnlineService::Queue(NetValue calls, double due) {
  pending_.push_back({due, std::move(calls)});
}

void OnlineService::Deliver(platform::GameExports& game, double now) {
  // Answers queued while delivering wait for a later frame.
  std::vector<Pending> due;
  // Entries not yet due move to the front and due ones to the back, both keeping their queue
  // order. Due entries therefore run in the order they were queued, not by due time: at 5, one due
  // at 4 and queued first runs before one due at 3. They are moved out before running because a
  // call into the game may queue more, and growing pending_ would invalidate a loop over it.
  auto split = std::stable_partition(pending_.begin(), pending_.end(),
                                     [now](const Pending& p) { return p.due > now; });
  due.assign(std::make_move_iterator(split), std::make_move_iterator(pending_.end()));
  pending_.erase(split, pending_.end());
  for (const Pending& p : due)
    for (const NetValue& call : p.calls)
      Run(game, call);
}

}  // namespace host
