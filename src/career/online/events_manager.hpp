#pragma once
// events_manager: the online data store. The shell fills answers in through the
// entry points of platform::OnlineStore; the store keeps what it is given, and the
// pages check every value when they read it.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/net_value.hpp"
#include "platform/online_exports.hpp"

class Game;

namespace career {

using platform::NetValue;

class EventsManager final : public platform::OnlineStore {
 public:
  explicit EventsManager(Game& game) : game_(game) {}

  // platform::OnlineStore
  void Init() override;
  void SetNetTime(const NetValue& date) override { NetTime = date; }
  void SetNetworkWait(bool waiting) override { wait = waiting; }
  void AddRaceInfoList(std::string_view race_key, const NetValue& info) override;
  void ClearRankList(std::string_view race_key) override;
  void AddRankList(std::string_view race_key, const NetValue& row) override;
  void ClearTable(std::string_view list, std::optional<std::string_view> race_key) override;
  void AddMyRank(std::string_view race_key, const NetValue& rank) override;
  void AddFest(std::string_view race_key, const NetValue& prize) override;
  void AddFestWinner(std::string_view race_key, const NetValue& winner) override;
  void RequestOver(std::string_view kind) override;

  // The requests, sent through the bridge; RequestOver runs the page's handler of its kind
  // whether or not the page asked or is still open.
  void RequestRaceInfo();
  void RequestLeaderboard(std::string_view race_key);
  void RequestFestival(std::string_view race_key);

  // True when the device's local year, month and day equal the server date's.
  bool TimeVerification();

  // Lookups that miss for a race the store has nothing of.
  const NetValue* RaceInfo(std::string_view race_key) const;
  const std::vector<NetValue>* Ranks(std::string_view race_key) const;
  const NetValue* SelfRank(std::string_view race_key) const;
  const std::vector<NetValue>* Prizes(std::string_view race_key) const;
  const std::vector<NetValue>* Winners(std::string_view race_key) const;

  using Lists = std::map<std::string, std::vector<NetValue>, std::less<>>;
  // Race info in the order the races first arrived; a replaced record keeps its place.
  std::vector<std::pair<std::string, NetValue>> RaceInfoList;
  Lists RankList;
  std::map<std::string, NetValue, std::less<>> SelfRankList;
  Lists FestReward;
  Lists FestWinners;
  int RaceCount = 0;
  std::optional<NetValue> NetTime;
  bool wait = false;

 private:
  Game& game_;
};

}  // namespace career
