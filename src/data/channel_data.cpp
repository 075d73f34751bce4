/*
 * Loads the feature switches and the list of known channels, then answers whether a switch is on
 * for a channel and whether a channel is known. Both queries are linear searches by exact name,
 * and the log is optional in each.
 */
#include "data/channel_data.hpp"

#include <algorithm>

#include "core/log.hpp"
#include "data/json_reader.hpp"

namespace data {

ChannelTable ChannelTable::Load(const JsonReader& root) {
  ChannelTable table;
  const JsonReader switches = root.At("Channel_Ctrl");
  switches.RequireArray();
  for (std::size_t i = 0; i < switches.Size(); ++i) {
    const JsonReader row = switches.At(i);
    Switch s{row.Text("switch"), row.At("on").Texts()};
    // CtrlByChannel uses the first match, so a second row of the same name would be silently
    // ignored.
    for (const auto& other : table.switches_)
      if (other.name == s.name) row.At("switch").Fail("switch named twice");
    table.switches_.push_back(std::move(s));
  }
  table.existing_ = root.At("Existing_Channel").Texts();
  // FirstChannel takes the front of this list, which requires at least one element.
  if (table.existing_.empty()) root.At("Existing_Channel").Fail("must name at least one channel");
  return table;
}

bool ChannelTable::CtrlByChannel(std::string_view name, std::string_view channel,
                                 core::Log* log) const {
  auto s = std::find_if(switches_.begin(), switches_.end(),
                        [&](const Switch& sw) { return sw.name == name; });
  // An empty "on" list does not turn a switch off: it leaves it on for every channel, and this
  // path logs nothing.
  if (s == switches_.end() || s->on.empty()) return true;
  if (std::find(s->on.begin(), s->on.end(), channel) == s->on.end()) return false;
  if (log != nullptr) log->Print("ctrl true " + std::string(channel));
  return true;
}

bool ChannelTable::IsExistingChannel(std::string_view channel, core::Log* log) const {
  if (std::find(existing_.begin(), existing_.end(), channel) != existing_.end()) return true;
  if (log != nullptr) log->Print("error channel");
  return false;
}

}  // namespace data
