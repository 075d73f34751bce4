#pragma once
// The online data store's entry points: the shell fills an answer into the store,
// then ends it with RequestOver.

#include <optional>
#include <string_view>

#include "platform/net_value.hpp"

namespace platform {

class OnlineStore {
 public:
  virtual ~OnlineStore() = default;
  virtual void Init() = 0;
  virtual void SetNetTime(const NetValue& date) = 0;
  virtual void SetNetworkWait(bool waiting) = 0;
  virtual void AddRaceInfoList(std::string_view race_key, const NetValue& info) = 0;
  virtual void ClearRankList(std::string_view race_key) = 0;
  virtual void AddRankList(std::string_view race_key, const NetValue& row) = 0;
  // Without a key the named list empties; with one, an entry the race has becomes empty.
  virtual void ClearTable(std::string_view list, std::optional<std::string_view> race_key) = 0;
  virtual void AddMyRank(std::string_view race_key, const NetValue& rank) = 0;
  virtual void AddFest(std::string_view race_key, const NetValue& prize) = 0;
  virtual void AddFestWinner(std::string_view race_key, const NetValue& winner) = 0;
  // "RaceInfo", "RankList" or "Fest": the answer is complete.
  virtual void RequestOver(std::string_view kind) = 0;
};

}  // namespace platform
