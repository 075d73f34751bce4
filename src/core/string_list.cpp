/*
 * Splits a text at a one-character separator, counts its parts and joins ranges of them again.
 * Numbered lookups go through memo_, keyed by text and then by separator and part number, so a
 * repeated request returns the stored answer, even when that answer is nothing. The number and
 * range overloads end in the same lookup, while counting and GetStringArray scan the text
 * directly.
 */
#include "core/string_list.hpp"

#include <algorithm>

#include "core/format.hpp"

namespace core {

namespace {

std::optional<std::string> Part(std::string_view text, int n, char separator) {
  if (n < 1) return std::nullopt;
  std::size_t start = 0;
  // Each pass skips one separator: in "a_b_c" with n = 3, start goes from 0 to 2 to 4, leaving
  // "c".
  for (int i = 1; i < n; ++i) {
    const std::size_t sep = text.find(separator, start);
    if (sep == std::string_view::npos) return std::nullopt;
    start = sep + 1;
  }
  const std::size_t end = text.find(separator, start);
  return std::string(text.substr(start, end == std::string_view::npos ? text.size() - start
                                                                      : end - start));
}

}  // namespace

int StringList::GetStringPartCount(std::string_view text, char separator) {
  // An empty text counts as one empty part, and "a_" as two, in agreement with Part and
  // GetStringArray.
  return 1 + static_cast<int>(std::count(text.begin(), text.end(), separator));
}

const std::optional<std::string>& StringList::GetStringData(std::string_view text, int n,
                                                            char separator) {
  auto it = memo_.find(text);
  if (it == memo_.end()) it = memo_.emplace(std::string(text), decltype(it->second){}).first;
  auto& parts = it->second;
  const PartKey key{separator, n};
  auto part = parts.find(key);
  if (part == parts.end()) part = parts.emplace(key, Part(text, n, separator)).first;
  // Map entries stay in place as others are added, so the returned reference outlives later
  // lookups.
  return part->second;
}

std::optional<std::string> StringList::GetStringData(double number, int n, char separator) {
  return GetStringData(NumberText(number), n, separator);
}

std::optional<std::string> StringList::GetStringData(std::string_view text, int n, int end,
                                                     char separator) {
  std::string joined;
  for (int i = n; i <= end; ++i) {
    const auto& part = GetStringData(text, i, separator);
    // An end past the last part is cut short: "a_b_c" from 2 to 9 gives "b_c".
    if (!part) break;
    if (i > n) joined += separator;
    joined += *part;
  }
  if (n > GetStringPartCount(text, separator)) return std::nullopt;
  return joined;
}

std::vector<std::string>& StringList::GetStringArray(std::string_view text, char separator,
                                                     std::vector<std::string>& list) {
  std::size_t start = 0;
  while (true) {
    const std::size_t sep = text.find(separator, start);
    if (sep == std::string_view::npos) {
      list.emplace_back(text.substr(start));
      return list;
    }
    list.emplace_back(text.substr(start, sep - start));
    start = sep + 1;
  }
}

std::size_t StringList::MemoSize() const {
  std::size_t n = 0;
  for (const auto& [text, parts] : memo_) n += parts.size();
  return n;
}

}  // namespace core
