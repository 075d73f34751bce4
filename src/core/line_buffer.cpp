#include "core/line_buffer.hpp"

#include <algorithm>

namespace core {

LineBuffer::LineBuffer(std::size_t text_room, std::size_t line_room)
    : text_room_(text_room), line_room_(std::max<std::size_t>(line_room, 2)) {
  text_.reserve(text_room_);
  ends_.reserve(line_room_);
}

std::string_view LineBuffer::Line(std::size_t i) const {
  const std::size_t begin = i == 0 ? 0 : ends_[i - 1];
  return std::string_view(text_).substr(begin, ends_[i] - begin);
}

std::vector<std::string> LineBuffer::Lines() const {
  std::vector<std::string> out;
  out.reserve(ends_.size());
  for (std::size_t i = 0; i < ends_.size(); ++i)
    out.emplace_back(Line(i));
  return out;
}

bool LineBuffer::ContainsSince(std::size_t from, std::string_view fragment) const {
  for (std::size_t i = from; i < ends_.size(); ++i)
    if (Line(i).find(fragment) != std::string_view::npos) return true;
  return false;
}

void LineBuffer::Clear() {
  text_.clear();
  ends_.clear();
  dropped_ = 0;
}

// Half the lines at a time, so that each line is moved a bounded number of times. A line
// longer than the whole room is kept alone.
void LineBuffer::MakeRoom(std::size_t text) {
  while (!ends_.empty() && (ends_.size() >= line_room_ || text_.size() + text > text_room_)) {
    const std::size_t gone = std::max<std::size_t>(ends_.size() / 2, 1);
    const std::size_t cut = ends_[gone - 1];
    text_.erase(0, cut);
    ends_.erase(ends_.begin(), ends_.begin() + static_cast<std::ptrdiff_t>(gone));
    for (std::size_t& end : ends_)
      end -= cut;
    dropped_ += gone;
  }
}

}  // namespace core
