#pragma once
// The engine's log print: short plain-text progress messages.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

class Log {
 public:
  using Sink = std::function<void(std::string_view)>;

  void Print(std::string_view message);
  void SetSink(Sink sink) { sink_ = std::move(sink); }
  const std::vector<std::string>& Lines() const { return lines_; }
  bool Contains(std::string_view fragment) const;

 private:
  std::vector<std::string> lines_;
  Sink sink_;
};

}  // namespace core
