#pragma once
// Per-channel rows, read through one resolver: a channel without rows of its own
// gets the first known channel's rows, and the log says so once.

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/log.hpp"
#include "data/json_reader.hpp"

namespace data {

// The channels every per-channel table holds rows for.
inline constexpr std::array<std::string_view, 3> kChannelsWithRows = {"android_zevo", "ios_zevo",
                                                                      "android_xiaomi"};

template <typename Rows>
class ChannelRows {
 public:
  struct Resolved {
    const Rows& rows;
    bool fell_back;  // the channel has no rows of its own
  };

  // Every member of the table is the rows of a known channel; the first known channel
  // must have rows, as every other channel may fall back to them.
  template <typename LoadRows>
  static ChannelRows Load(const JsonReader& table, std::string name,
                          const std::vector<std::string>& known, LoadRows&& load_rows) {
    table.RequireObject();
    if (known.empty()) table.Fail("no known channel to fall back to");
    ChannelRows out;
    out.name_ = std::move(name);
    out.fallback_ = known.front();
    for (const auto& channel : table.Keys()) {
      const JsonReader rows = table.At(channel);
      if (std::find(known.begin(), known.end(), channel) == known.end())
        rows.Fail("not a known channel");
      out.rows_.emplace(channel, load_rows(rows));
    }
    if (out.rows_.find(out.fallback_) == out.rows_.end())
      table.FailMember(
          out.fallback_,
          "missing: the first known channel's rows are every other channel's fallback");
    for (std::string_view channel : kChannelsWithRows)
      if (out.rows_.find(channel) == out.rows_.end())
        table.FailMember(channel,
                         "missing: every per-channel table holds rows for android_zevo, ios_zevo "
                         "and android_xiaomi");
    return out;
  }

  Resolved Resolve(std::string_view channel) const {
    if (auto it = rows_.find(channel); it != rows_.end()) return {it->second, false};
    if (auto it = rows_.find(fallback_); it != rows_.end()) return {it->second, true};
    return {unloaded_, true};
  }

  // The channel's rows; a fallback is logged once per table and channel.
  const Rows& For(std::string_view channel, core::Log& log) const {
    const Resolved resolved = Resolve(channel);
    if (resolved.fell_back) {
      const std::string line =
          name_ + ": no rows for channel " + std::string(channel) + ", using " + fallback_;
      if (!log.Contains(line)) log.Print(line);
    }
    return resolved.rows;
  }

  // The rows a channel reads, for the few in-memory rewrites the game makes.
  Rows& MutableFor(std::string_view channel, core::Log& log) {
    return const_cast<Rows&>(For(channel, log));
  }

  bool Has(std::string_view channel) const { return rows_.find(channel) != rows_.end(); }
  const std::string& FallbackChannel() const { return fallback_; }
  const std::map<std::string, Rows, std::less<>>& All() const { return rows_; }

 private:
  std::string name_;
  std::string fallback_;
  std::map<std::string, Rows, std::less<>> rows_;
  Rows unloaded_{};  // what a table that was never loaded resolves to
};

}  // namespace data
