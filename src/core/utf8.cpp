/*
 * Decodes UTF-8 one sequence at a time. SequenceAt returns the byte length of a well-formed
 * sequence or 0, and both public functions advance by that length: IsValidUtf8 stops at the first
 * 0, while CleanUtf8 steps over the bad byte and goes on.
 */
#include "core/utf8.hpp"

namespace core {

namespace {

// The length of the well-formed sequence that starts at i, or 0 when none does.
std::size_t SequenceAt(std::string_view text, std::size_t i) {
  const auto c = static_cast<unsigned char>(text[i]);
  int extra = 0;
  unsigned int cp = 0;
  if (c < 0x80) {
    return 1;
  } else if ((c & 0xE0) == 0xC0) {
    extra = 1;
    cp = c & 0x1Fu;
  } else if ((c & 0xF0) == 0xE0) {
    extra = 2;
    cp = c & 0x0Fu;
  } else if ((c & 0xF8) == 0xF0) {
    extra = 3;
    cp = c & 0x07u;
  } else {
    return 0;
  }
  // i + extra is the index of the sequence's last byte, so a sequence cut off by the end of the
  // text is refused before any read past it.
  if (i + static_cast<std::size_t>(extra) >= text.size()) return 0;
  for (int k = 1; k <= extra; ++k) {
    const auto cc = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
    if ((cc & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (cc & 0x3Fu);
  }
  // Smallest code point for each count of extra bytes: C0 80 decodes to 0, below 0x80, and is
  // refused as overlong.
  static constexpr unsigned int kMin[] = {0, 0x80, 0x800, 0x10000};
  if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return static_cast<std::size_t>(extra) + 1;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = SequenceAt(text, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

std::string CleanUtf8(std::string_view text, std::size_t max_bytes) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = SequenceAt(text, i);
    if (n == 0) {
      ++i;
      continue;
    }
    const auto c = static_cast<unsigned char>(text[i]);
    const bool control = n == 1 && (c < 0x20 || c == 0x7F);
    if (!control) {
      // Stops at the first character that does not fit, so no shorter later one slips in after a
      // gap.
      if (out.size() + n > max_bytes) break;
      out.append(text.substr(i, n));
    }
    i += n;
  }
  return out;
}

}  // namespace core
