/*
 * Finds the known names closest to a mistyped word and words the error around them. Unknown takes
 * its text from UnknownText, which asks Nearest for suggestions and lists the choices only when
 * none is near and the list is short. Unknown does not return, because Malformed throws.
 */
#include "runner/nearest.hpp"

#include <algorithm>

#include "runner/session.hpp"

namespace runner {

namespace {

// Edits from one word to the other, a swap of two neighbours counting as one.
std::size_t Distance(std::string_view a, std::string_view b) {
  // d[i][j] is the distance between the first i letters of a and the first j of b.
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i)
    d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j)
    d[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i)
    for (std::size_t j = 1; j <= b.size(); ++j) {
      d[i][j] = std::min(
          {d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
      // "paeg" against "page" costs 1 here, where two substitutions would cost 2.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  return d[a.size()][b.size()];
}

constexpr std::size_t kShortList = 16;
constexpr std::size_t kMostSuggestions = 3;

}  // namespace

std::vector<std::string> Nearest(std::string_view word, const std::vector<std::string>& choices) {
  // A slip of about one letter in three, at least one.
  const std::size_t allowed = std::max<std::size_t>(1, word.size() / 3);
  std::vector<std::pair<std::size_t, std::string>> near;
  for (const std::string& choice : choices) {
    // A prefix scores 0 however much is left to type, so it sorts ahead of any slip; a single
    // letter has to pass by distance.
    const bool prefix = word.size() >= 2 && choice.rfind(word, 0) == 0;
    const std::size_t d = prefix ? 0 : Distance(word, choice);
    if (d <= allowed) near.emplace_back(d, choice);
  }
  // Stable, so equally near names keep the order of choices.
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
    // Three names read 'a', 'b' or 'c'.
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
