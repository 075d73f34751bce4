#pragma once
// The engine's log print: short plain-text progress messages.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/line_buffer.hpp"

namespace core {

class Log {
 public:
  using Sink = std::function<void(std::string_view)>;

  void Print(std::string_view message) { Print(message, {}); }
  // One line made of two texts, joined in the log's own buffer.
  void Print(std::string_view first, std::string_view second);
  void SetSink(Sink sink) { sink_ = std::move(sink); }
  // A problem with outside input (a save value refused): printed, and told to the
  // problem sink as well, which the shell keeps even when it hides progress.
  void Problem(std::string_view message) {
    Print(message);
    if (problem_sink_) problem_sink_(message);
  }
  void SetProblemSink(Sink sink) { problem_sink_ = std::move(sink); }
  // The recent lines printed, made from the log's buffer when asked; the log keeps the
  // last few thousand lines, so that a long session runs in bounded memory.
  std::vector<std::string> Lines() const { return lines_.Lines(); }
  bool Contains(std::string_view fragment) const { return lines_.ContainsSince(0, fragment); }
  // Lines let go to keep the log's size.
  std::size_t dropped() const { return lines_.dropped(); }

 private:
  LineBuffer lines_{std::size_t{1} << 18, std::size_t{1} << 13};
  Sink sink_;
  Sink problem_sink_;
};

}  // namespace core
