#pragma once
// A check that a text is well-formed UTF-8.

#include <string_view>

namespace core {

// Well-formed UTF-8: no overlong forms, surrogates or code points past U+10FFFF.
bool IsValidUtf8(std::string_view text);

}  // namespace core
