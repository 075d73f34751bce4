#pragma once
// Lines of text kept in one reserved buffer, so that adding a line while a race runs
// costs no heap allocation; a list of strings is made only when a reader asks for it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace core {

class LineBuffer {
 public:
  LineBuffer(std::size_t text_room, std::size_t line_room);

  // One line made of its parts (texts, views, literals); returns the line as stored.
  template <typename... Parts>
  std::string_view Add(const Parts&... parts) {
    (text_.append(std::string_view(parts)), ...);
    ends_.push_back(static_cast<std::uint32_t>(text_.size()));
    return Line(ends_.size() - 1);
  }

  std::size_t size() const { return ends_.size(); }
  std::string_view Line(std::size_t i) const;
  const std::vector<std::string>& Lines() const;
  bool ContainsSince(std::size_t from, std::string_view fragment) const;

 private:
  std::string text_;
  std::vector<std::uint32_t> ends_;
  mutable std::vector<std::string> lines_;
};

}  // namespace core
