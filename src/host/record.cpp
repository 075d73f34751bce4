#include "host/record.hpp"

namespace host {

std::vector<std::string> Record::TakeSinceMark() {
  std::vector<std::string> out(lines_.begin() + static_cast<std::ptrdiff_t>(mark_), lines_.end());
  mark_ = lines_.size();
  return out;
}

bool Record::ContainsSince(std::size_t from, std::string_view fragment) const {
  for (std::size_t i = from; i < lines_.size(); ++i)
    if (lines_[i].find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace host
