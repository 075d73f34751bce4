/*
 * Stores each line first, then passes the stored text to the sink.
 */
#include "core/log.hpp"

namespace core {

void Log::Print(std::string_view first, std::string_view second) {
  const std::string_view line = lines_.Add(first, second);
  if (sink_) sink_(line);
}

}  // namespace core
