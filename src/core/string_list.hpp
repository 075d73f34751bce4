#pragma once
// Text splitting with a memo of every part asked for. Parts of a text never
// change, so the memo is never invalidated.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace core {

class StringList {
 public:
  static constexpr char kDefaultSeparator = '_';

  static int GetStringPartCount(std::string_view text, char separator = kDefaultSeparator);

  // Part n (from 1) of the text; nothing when n is past the last part.
  const std::optional<std::string>& GetStringData(std::string_view text, int n,
                                                  char separator = kDefaultSeparator);
  std::optional<std::string> GetStringData(double number, int n,
                                           char separator = kDefaultSeparator);
  // Parts n to end joined again with the separator.
  std::optional<std::string> GetStringData(std::string_view text, int n, int end,
                                           char separator);

  // Appends every part of the text, in order, to the list and returns it.
  static std::vector<std::string>& GetStringArray(std::string_view text, char separator,
                                                  std::vector<std::string>& list);

  std::size_t MemoSize() const;

 private:
  using PartKey = std::pair<char, int>;
  std::map<std::string, std::map<PartKey, std::optional<std::string>>, std::less<>> memo_;
};

}  // namespace core
