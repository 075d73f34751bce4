/*
 * Keeps the online answers for races, rankings and festivals, keyed by race, until pages look them
 * up. Records come in through the Add methods, each of which sets wait to mark new data.
 * RequestOver then closes the batch: it clears wait and calls the page handler for the given kind,
 * and that handler reads the data back through the lookup methods. The lookups return pointers
 * into the containers, so they must not be held across calls that clear or add data.
 */
#include "career/online/events_manager.hpp"

#include <algorithm>

#include "career/career_pages.hpp"
#include "career/online/net_read.hpp"
#include "game.hpp"

namespace career {

namespace {

// The maps use std::less<>, so a string_view key is looked up without building a std::string. A
// miss gives null, not an empty value.
template <typename Map>
auto FindIn(const Map& map, std::string_view key) -> const typename Map::mapped_type* {
  auto it = map.find(key);
  return it == map.end() ? nullptr : &it->second;
}

}  // namespace

void EventsManager::Init() {
  RaceInfoList.clear();
  RankList.clear();
  SelfRankList.clear();
  FestReward.clear();
  FestWinners.clear();
  RaceCount = 0;
  NetTime.reset();
}

// A further record for a known race overwrites the old one in place. A new race grows the vector
// and may move all entries, which invalidates pointers handed out by RaceInfo.
void EventsManager::AddRaceInfoList(std::string_view race_key, const NetValue& info) {
  auto it = std::find_if(RaceInfoList.begin(), RaceInfoList.end(),
                         [&](const auto& entry) { return entry.first == race_key; });
  if (it == RaceInfoList.end())
    RaceInfoList.emplace_back(std::string(race_key), info);
  else
    it->second = info;
  ++RaceCount;
  wait = true;
}

// Removes the key itself, so Ranks returns null afterwards. ClearTable with a race key leaves an
// empty list behind instead, and Ranks then returns a pointer to it.
void EventsManager::ClearRankList(std::string_view race_key) {
  if (auto it = RankList.find(race_key); it != RankList.end()) RankList.erase(it);
}

void EventsManager::AddRankList(std::string_view race_key, const NetValue& row) {
  RankList[std::string(race_key)].push_back(row);
  wait = true;
}

void EventsManager::ClearTable(std::string_view list, std::optional<std::string_view> race_key) {
  // Without a race key the whole map is emptied; with one, that race's value is reset and an
  // unknown race is ignored. The empty value is a parameter because the maps hold different types.
  const auto clear = [&](auto& map, auto empty) {
    if (!race_key) {
      map.clear();
    } else if (auto it = map.find(*race_key); it != map.end()) {
      it->second = empty;
    }
  };
  if (list == "RaceInfoList") {
    // Race info is a vector of pairs, not a map, so it needs its own loop. The entry keeps its
    // place and key and only its record is blanked.
    if (!race_key) {
      RaceInfoList.clear();
    } else {
      for (auto& [key, info] : RaceInfoList)
        if (key == *race_key) info = NetValue::object();
    }
  } else if (list == "RankList") {
    clear(RankList, std::vector<NetValue>{});
  } else if (list == "SelfRankList") {
    clear(SelfRankList, NetValue::object());
  } else if (list == "FestReward") {
    clear(FestReward, std::vector<NetValue>{});
  } else if (list == "FestWinners") {
    clear(FestWinners, std::vector<NetValue>{});
  } else {
    game_.log.Print("ClearTable: no list ", list);
  }
}

void EventsManager::AddMyRank(std::string_view race_key, const NetValue& rank) {
  SelfRankList[std::string(race_key)] = rank;
  wait = true;
}

void EventsManager::AddFest(std::string_view race_key, const NetValue& prize) {
  FestReward[std::string(race_key)].push_back(prize);
  wait = true;
}

void EventsManager::AddFestWinner(std::string_view race_key, const NetValue& winner) {
  FestWinners[std::string(race_key)].push_back(winner);
  wait = true;
}

void EventsManager::RequestOver(std::string_view kind) {
  // One batch of data allows one call. wait is cleared before the handlers run, so a second
  // RequestOver with nothing added in between is just logged.
  if (!wait) {
    game_.log.Print("RequestOver without new data: ", kind);
    return;
  }
  game_.log.Print("RequestOver ", kind);
  wait = false;
  // Late, unasked or for a page since closed: each handler decides with its own checks.
  auto& pages = game_.pages.career;
  if (kind == "RaceInfo") pages.map_net.Event_Raceinfo();
  if (kind == "RankList") pages.race_page_net.Event_RankList();
  if (kind == "Fest") pages.festival_net.Event_Festival();
}

void EventsManager::RequestRaceInfo() {
  game_.bridge.RequestRaceInfoByValtorn();
}

void EventsManager::RequestLeaderboard(std::string_view race_key) {
  game_.bridge.RequestRaceLeaderboardByValtorn(race_key);
}

void EventsManager::RequestFestival(std::string_view race_key) {
  game_.bridge.RequestFestivalInfoByValtorn(race_key);
}

bool EventsManager::TimeVerification() {
  const platform::LocalTime now = game_.clock.Local(game_.clock.Now());
  const NetValue none;
  const NetValue& date = NetTime ? *NetTime : none;
  bool ok = true;
  // Keeps going after a mismatch so that each differing field gets its own log line. A field that
  // NetInt cannot read within the range counts as a mismatch.
  const auto check = [&](std::string_view field, int local, std::string_view error) {
    const auto server = NetInt(date, field, 0, 1'000'000);
    if (!server || *server != local) {
      game_.log.Print(error);
      ok = false;
    }
  };
  check("year", now.year, "year error");
  check("month", now.month, "month error");
  check("day", now.day, "day error");
  return ok;
}

const NetValue* EventsManager::RaceInfo(std::string_view race_key) const {
  for (const auto& [key, info] : RaceInfoList)
    if (key == race_key) return &info;
  return nullptr;
}

const std::vector<NetValue>* EventsManager::Ranks(std::string_view race_key) const {
  return FindIn(RankList, race_key);
}

const NetValue* EventsManager::SelfRank(std::string_view race_key) const {
  return FindIn(SelfRankList, race_key);
}

const std::vector<NetValue>* EventsManager::Prizes(std::string_view race_key) const {
  return FindIn(FestReward, race_key);
}

const std::vector<NetValue>* EventsManager::Winners(std::string_view race_key) const {
  return FindIn(FestWinners, race_key);
}

}  // namespace career
