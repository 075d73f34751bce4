#pragma once
// Names close to a mistyped word, for errors that say what was meant.

#include <string>
#include <string_view>
#include <vector>

namespace runner {

// The choices nearest to the word (a slip of a letter or two, or a prefix), best first.
std::vector<std::string> Nearest(std::string_view word, const std::vector<std::string>& choices);

// "unknown WHAT 'word'; did you mean 'a' or 'b'?" or, for a short list with nothing
// near, "unknown WHAT 'word' (one of: a, b, c)".
std::string UnknownText(std::string_view what, std::string_view word,
                        const std::vector<std::string>& choices);

// Stops the line as malformed with that text.
[[noreturn]] void Unknown(std::string_view what, std::string_view word,
                          const std::vector<std::string>& choices);

// The keys of a map, in its order.
template <typename Map>
std::vector<std::string> KeysOf(const Map& map) {
  std::vector<std::string> keys;
  for (const auto& entry : map)
    keys.emplace_back(entry.first);
  return keys;
}

}  // namespace runner
