#pragma once
// Whether a text is a plain name: letters, digits and _, never a path.

#include <algorithm>
#include <cctype>
#include <string_view>

namespace core {

inline bool IsPlainName(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
  });
}

}  // namespace core
