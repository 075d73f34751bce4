#include "core/log.hpp"

#include <algorithm>

namespace core {

void Log::Print(std::string_view message) {
  lines_.emplace_back(message);
  if (sink_) sink_(message);
}

bool Log::Contains(std::string_view fragment) const {
  return std::any_of(lines_.begin(), lines_.end(), [&](const std::string& line) {
    return line.find(fragment) != std::string::npos;
  });
}

}  // namespace core
