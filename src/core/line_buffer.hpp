#pragma once
// Lines of text kept in one reserved buffer, so that adding a line while a race runs
// costs no heap allocation; a list of strings is made only when a reader asks for it.
// The buffer is bounded: once its text or its line count is full, the older half of
// the lines goes, and is counted, so that a session of any length keeps its size.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace core {

class LineBuffer {
 public:
  // Room for that much text in that many lines, reserved at once.
  LineBuffer(std::size_t text_room, std::size_t line_room);

  // One line made of its parts (texts, views, literals); returns the line as stored.
  template <typename... Parts>
  std::string_view Add(const Parts&... parts) {
    MakeRoom((std::string_view(parts).size() + ... + std::size_t{0}));
    (text_.append(std::string_view(parts)), ...);
    ends_.push_back(text_.size());
    return Line(ends_.size() - 1);
  }

  // The lines kept, oldest first.
  std::size_t size() const { return ends_.size(); }
  std::string_view Line(std::size_t i) const;
  std::vector<std::string> Lines() const;
  bool ContainsSince(std::size_t from, std::string_view fragment) const;
  // Lines let go to stay within the room since the buffer was made or cleared.
  std::size_t dropped() const { return dropped_; }
  // Empty again, with its room kept.
  void Clear();

 private:
  void MakeRoom(std::size_t text);

  std::size_t text_room_, line_room_;
  std::string text_;
  std::vector<std::size_t> ends_;
  std::size_t dropped_ = 0;
};

}  // namespace core
