#pragma once
// The per-channel feature switches and the channels the game knows.

#include <string>
#include <string_view>
#include <vector>

#include "data/json_reader.hpp"

namespace core {
class Log;
}

namespace data {

class ChannelTable {
 public:
  static ChannelTable Load(const JsonReader& root);

  // True when the switch is on for the channel (an unknown switch is on).
  bool CtrlByChannel(std::string_view name, std::string_view channel, core::Log* log) const;
  bool IsExistingChannel(std::string_view channel, core::Log* log) const;
  const std::string& FirstChannel() const { return existing_.front(); }
  const std::vector<std::string>& ExistingChannels() const { return existing_; }

 private:
  struct Switch {
    std::string name;
    std::vector<std::string> on;
  };
  std::vector<Switch> switches_;
  std::vector<std::string> existing_;
};

}  // namespace data
