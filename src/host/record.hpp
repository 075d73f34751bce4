#pragma once
// What the host shows a player or the shell, in order, for tests and scenarios.

#include <string>
#include <string_view>
#include <vector>

#include "core/line_buffer.hpp"

namespace host {

class Record {
 public:
  // One line made of its parts (texts, views, literals).
  template <typename... Parts>
  void Add(const Parts&... parts) {
    lines_.Add(parts...);
  }
  std::size_t size() const { return lines_.size(); }
  std::string_view Line(std::size_t i) const { return lines_.Line(i); }
  const std::vector<std::string>& Lines() const { return lines_.Lines(); }
  // Lines added since the last mark, and move the mark to the end.
  std::vector<std::string> TakeSinceMark();
  std::size_t Mark() const { return mark_; }
  bool ContainsSince(std::size_t from, std::string_view fragment) const {
    return lines_.ContainsSince(from, fragment);
  }
  bool Contains(std::string_view fragment) const { return ContainsSince(0, fragment); }

 private:
  // Room for a long race's lines before the buffer grows.
  core::LineBuffer lines_{std::size_t{1} << 20, std::size_t{1} << 15};
  std::size_t mark_ = 0;
};

}  // namespace host
