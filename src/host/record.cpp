/*
 * Hands out recorded lines in batches: each call copies those past the mark, then advances it.
 */
#include "host/record.hpp"

namespace host {

std::vector<std::string> Record::TakeSinceMark() {
  std::vector<std::string> out;
  for (std::size_t i = mark_; i < lines_.size(); ++i)
    out.emplace_back(lines_.Line(i));
  mark_ = lines_.size();
  return out;
}

}  // namespace host
