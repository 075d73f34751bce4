#pragma once
// What the host shows a player or the shell, in order, for tests and scenarios.
// Lines are kept in one reserved buffer, so that recording a line during a race
// costs no heap allocation; the list of lines is made only when a test asks.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class Record {
 public:
  Record();

  // One line made of its parts (texts, views, literals).
  template <typename... Parts>
  void Add(const Parts&... parts) {
    (text_.append(std::string_view(parts)), ...);
    ends_.push_back(static_cast<std::uint32_t>(text_.size()));
  }
  std::size_t size() const { return ends_.size(); }
  std::string_view Line(std::size_t i) const;
  const std::vector<std::string>& Lines() const;
  // Lines added since the last mark, and move the mark to the end.
  std::vector<std::string> TakeSinceMark();
  std::size_t Mark() const { return mark_; }
  bool ContainsSince(std::size_t from, std::string_view fragment) const;
  bool Contains(std::string_view fragment) const { return ContainsSince(0, fragment); }

 private:
  std::string text_;
  std::vector<std::uint32_t> ends_;
  mutable std::vector<std::string> lines_;  // made from the buffer on demand
  std::size_t mark_ = 0;
};

}  // namespace host
