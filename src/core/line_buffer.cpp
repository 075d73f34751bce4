/*
 * Stores lines back to back in one text and finds each by its end offset, copying them into
 * strings only on request.
 */
#include "core/line_buffer.hpp"

namespace core {

LineBuffer::LineBuffer(std::size_t text_room, std::size_t line_room) {
  text_.reserve(text_room);
  ends_.reserve(line_room);
}

std::string_view LineBuffer::Line(std::size_t i) const {
  const std::size_t begin = i == 0 ? 0 : ends_[i - 1];
  return std::string_view(text_).substr(begin, ends_[i] - begin);
}

const std::vector<std::string>& LineBuffer::Lines() const {
  // Stored lines never change, so only those added since the last call are copied.
  for (std::size_t i = lines_.size(); i < ends_.size(); ++i)
    lines_.emplace_back(Line(i));
  return lines_;
}

bool LineBuffer::ContainsSince(std::size_t from, std::string_view fragment) const {
  for (std::size_t i = from; i < ends_.size(); ++i)
    if (Line(i).find(fragment) != std::string_view::npos) return true;
  return false;
}

}  // namespace core
