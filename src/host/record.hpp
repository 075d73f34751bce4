#pragma once
// What the host shows a player or the shell, in order, for tests and scenarios.
//
// A session of any length runs in bounded memory: the record keeps the lines since the
// last mark (a scenario's `show record`) up to a bound, letting the older half go and
// counting it when the bound is reached, and forgets everything before the mark. The
// shell calls a scenario lists for the whole session (system requests, analytics, audio)
// are kept besides, each list bounded the same way.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/line_buffer.hpp"

namespace host {

class Record {
 public:
  // Shell calls kept for the whole session.
  enum class Kept { Requests, Analytics, Audio };

  // One line made of its parts (texts, views, literals).
  template <typename... Parts>
  void Add(const Parts&... parts) {
    lines_.Add(parts...);
  }
  // A line that the list of its kind keeps as well.
  template <typename... Parts>
  void AddKept(Kept kind, const Parts&... parts) {
    kept_[static_cast<std::size_t>(kind)].Add(lines_.Add(parts...));
  }

  // Every line recorded so far, kept or not; a mark for ContainsSince and LinesSince.
  std::size_t size() const { return mark_ + lines_.dropped() + lines_.size(); }
  // Where the lines since the last mark begin.
  std::size_t Mark() const { return mark_; }
  // The lines since the mark that are kept; its dropped() counts those let go.
  const core::LineBuffer& SinceMark() const { return lines_; }
  // Lines added since the last mark, and move the mark to the end.
  std::vector<std::string> TakeSinceMark();
  // The kept lines from a point (a size() taken earlier), or since the mark.
  std::vector<std::string> LinesSince(std::size_t from) const;
  std::vector<std::string> Lines() const { return lines_.Lines(); }
  bool ContainsSince(std::size_t from, std::string_view fragment) const;
  bool Contains(std::string_view fragment) const { return lines_.ContainsSince(0, fragment); }
  // The session's list of one kind of shell call.
  const core::LineBuffer& KeptLines(Kept kind) const {
    return kept_[static_cast<std::size_t>(kind)];
  }

 private:
  // Where the first kept line stands among every line recorded.
  std::size_t First() const { return mark_ + lines_.dropped(); }

  // Room for several races' lines between two marks before the older ones go.
  core::LineBuffer lines_{std::size_t{1} << 22, std::size_t{1} << 17};
  std::array<core::LineBuffer, 3> kept_{core::LineBuffer{std::size_t{1} << 18, 4096},
                                        core::LineBuffer{std::size_t{1} << 18, 4096},
                                        core::LineBuffer{std::size_t{1} << 18, 4096}};
  std::size_t mark_ = 0;
};

}  // namespace host
