/*
 * Maps positions counted over the whole recording to indexes of the lines still kept.
 */
#include "host/record.hpp"

#include <algorithm>

namespace host {

std::vector<std::string> Record::TakeSinceMark() {
  std::vector<std::string> out = lines_.Lines();
  // Must precede Clear, while size() still counts these lines.
  mark_ = size();
  lines_.Clear();
  return out;
}

std::vector<std::string> Record::LinesSince(std::size_t from) const {
  std::vector<std::string> out;
  // With First() 100, 40 gives index 0 and 103 gives 3.
  for (std::size_t i = std::max(from, First()) - First(); i < lines_.size(); ++i)
    out.emplace_back(lines_.Line(i));
  return out;
}

bool Record::ContainsSince(std::size_t from, std::string_view fragment) const {
  return lines_.ContainsSince(std::max(from, First()) - First(), fragment);
}

}  // namespace host
