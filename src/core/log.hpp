#pragma once
// The engine's log print: short plain-text progress messages.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

class Log {
 public:
  using Sink = std::function<void(std::string_view)>;

  Log();
  void Print(std::string_view message);
  // One line made of two texts, joined in the log's own buffer.
  void Print(std::string_view first, std::string_view second);
  void SetSink(Sink sink) { sink_ = std::move(sink); }
  // The lines printed so far, made from the log's buffer when asked.
  const std::vector<std::string>& Lines() const;
  bool Contains(std::string_view fragment) const;

 private:
  std::string_view Line(std::size_t i) const;

  // One reserved buffer, so that a print during a race costs no heap allocation.
  std::string text_;
  std::vector<std::uint32_t> ends_;
  mutable std::vector<std::string> lines_;
  Sink sink_;
};

}  // namespace core
