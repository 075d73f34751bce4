#pragma once
// What the host shows a player or the shell, in order, for tests and scenarios.

#include <string>
#include <string_view>
#include <vector>

namespace host {

class Record {
 public:
  void Add(std::string line) { lines_.push_back(std::move(line)); }
  const std::vector<std::string>& Lines() const { return lines_; }
  // Lines added since the last mark, and move the mark to the end.
  std::vector<std::string> TakeSinceMark();
  std::size_t Mark() const { return mark_; }
  bool ContainsSince(std::size_t from, std::string_view fragment) const;
  bool Contains(std::string_view fragment) const { return ContainsSince(0, fragment); }

 private:
  std::vector<std::string> lines_;
  std::size_t mark_ = 0;
};

}  // namespace host
