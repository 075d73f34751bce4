#include "runner/nearest.hpp"

#include <algorithm>

#include "runner/session.hpp"

namespace runner {

namespace {

std::size_t Distance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j)
    row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

constexpr std::size_t kShortList = 16;
constexpr std::size_t kMostSuggestions = 3;

}  // namespace

std::vector<std::string> Nearest(std::string_view word, const std::vector<std::string>& choices) {
  // A slip of about one letter in three, at least one.
  const std::size_t allowed = std::max<std::size_t>(1, word.size() / 3);
  std::vector<std::pair<std::size_t, std::string>> near;
  for (const std::string& choice : choices) {
    const bool prefix = word.size() >= 2 && choice.rfind(word, 0) == 0;
    const std::size_t d = prefix ? 0 : Distance(word, choice);
    if (d <= allowed) near.emplace_back(d, choice);
  }
  std::stable_sort(near.begin(), near.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> out;
  for (const auto& [d, choice] : near)
    if (out.size() < kMostSuggestions) out.push_back(choice);
  return out;
}

std::string UnknownText(std::string_view what, std::string_view word,
                        const std::vector<std::string>& choices) {
  std::string text = "unknown " + std::string(what) + " '" + std::string(word) + "'";
  const std::vector<std::string> near = Nearest(word, choices);
  if (!near.empty()) {
    text += "; did you mean ";
    for (std::size_t i = 0; i < near.size(); ++i)
      text += (i == 0 ? "" : i + 1 == near.size() ? " or " : ", ") + ("'" + near[i] + "'");
    return text + "?";
  }
  if (choices.empty() || choices.size() > kShortList) return text;
  text += " (one of:";
  for (const std::string& choice : choices)
    text += " " + choice;
  return text + ")";
}

void Unknown(std::string_view what, std::string_view word,
             const std::vector<std::string>& choices) {
  Malformed(UnknownText(what, word, choices));
}

}  // namespace runner
