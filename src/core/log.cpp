#include "core/log.hpp"

namespace core {

namespace {
constexpr std::size_t kTextRoom = 1 << 18;
constexpr std::size_t kLineRoom = 1 << 13;
}  // namespace

Log::Log() {
  text_.reserve(kTextRoom);
  ends_.reserve(kLineRoom);
}

std::string_view Log::Line(std::size_t i) const {
  const std::size_t begin = i == 0 ? 0 : ends_[i - 1];
  return std::string_view(text_).substr(begin, ends_[i] - begin);
}

void Log::Print(std::string_view message) {
  Print(message, {});
}

void Log::Print(std::string_view first, std::string_view second) {
  text_.append(first).append(second);
  ends_.push_back(static_cast<std::uint32_t>(text_.size()));
  if (sink_) sink_(Line(ends_.size() - 1));
}

const std::vector<std::string>& Log::Lines() const {
  for (std::size_t i = lines_.size(); i < ends_.size(); ++i)
    lines_.emplace_back(Line(i));
  return lines_;
}

bool Log::Contains(std::string_view fragment) const {
  for (std::size_t i = 0; i < ends_.size(); ++i)
    if (Line(i).find(fragment) != std::string_view::npos) return true;
  return false;
}

}  // namespace core
