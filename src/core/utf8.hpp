#pragma once
// A check that a text is well-formed UTF-8.

#include <cstddef>
#include <string>
#include <string_view>

namespace core {

// Well-formed UTF-8: no overlong forms, surrogates or code points past U+10FFFF.
bool IsValidUtf8(std::string_view text);

// A text from outside made fit to show: malformed bytes and control characters dropped,
// cut at a character boundary to at most max_bytes.
std::string CleanUtf8(std::string_view text, std::size_t max_bytes);

}  // namespace core
