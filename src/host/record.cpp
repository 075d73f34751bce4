#include "host/record.hpp"

namespace host {

namespace {
// Room for a long race's lines before the buffer grows.
constexpr std::size_t kTextRoom = 1 << 20;
constexpr std::size_t kLineRoom = 1 << 15;
}  // namespace

Record::Record() {
  text_.reserve(kTextRoom);
  ends_.reserve(kLineRoom);
}

std::string_view Record::Line(std::size_t i) const {
  const std::size_t begin = i == 0 ? 0 : ends_[i - 1];
  return std::string_view(text_).substr(begin, ends_[i] - begin);
}

const std::vector<std::string>& Record::Lines() const {
  for (std::size_t i = lines_.size(); i < ends_.size(); ++i)
    lines_.emplace_back(Line(i));
  return lines_;
}

std::vector<std::string> Record::TakeSinceMark() {
  std::vector<std::string> out;
  for (std::size_t i = mark_; i < ends_.size(); ++i)
    out.emplace_back(Line(i));
  mark_ = ends_.size();
  return out;
}

bool Record::ContainsSince(std::size_t from, std::string_view fragment) const {
  for (std::size_t i = from; i < ends_.size(); ++i)
    if (Line(i).find(fragment) != std::string_view::npos) return true;
  return false;
}

}  // namespace host
