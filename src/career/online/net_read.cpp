/*
 * Reads values from records of the online service without trusting their types. A field that is
 * missing, null, of the wrong type or out of range comes back as an empty result, not as an error.
 * Numbers may arrive as JSON numbers or as text; both must be finite, and the integer readers pass
 * them on to Whole for the range test.
 */
#include "career/online/net_read.hpp"

#include <charconv>
#include <cmath>

#include "core/log.hpp"
#include "core/utf8.hpp"

namespace career {

// The pointer leads into the record, so it is good just as long as the record lives unchanged.
const NetValue* NetField(const NetValue& record, std::string_view field) {
  if (!record.is_object()) return nullptr;
  auto it = record.find(field);
  if (it == record.end() || it->is_null()) return nullptr;
  return &*it;
}

bool NetFlag(const NetValue& record, std::string_view field) {
  const NetValue* v = NetField(record, field);
  // Anything present except false counts as set, even 0 or an empty string.
  return v != nullptr && !(v->is_boolean() && !v->get<bool>());
}

namespace {

// The whole text must be a number apart from spaces around it: " +12 " gives 12, "12a" gives
// nothing.
std::optional<double> ParseNumber(std::string_view text) {
  while (!text.empty() && text.front() == ' ')
    text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ')
    text.remove_suffix(1);
  if (text.empty()) return std::nullopt;
  // from_chars does not accept a leading plus.
  if (text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars also reads "inf" and "nan", which the last test turns away.
  if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

// Accepts 3.0 but not 3.5. The range is tested before the cast, since converting a double that
// long long cannot hold is undefined.
std::optional<long long> Whole(std::optional<double> value, long long min, long long max) {
  if (!value || std::floor(*value) != *value) return std::nullopt;
  if (*value < static_cast<double>(min) || *value > static_cast<double>(max)) return std::nullopt;
  return static_cast<long long>(*value);
}

// Bytes of the first n characters of valid UTF-8.
std::size_t CharacterBytes(std::string_view text, std::size_t n) {
  // Steps over a lead byte and then its continuation bytes (10xxxxxx), so a cut never splits a
  // character: for "é", n = 1 gives 2 bytes.
  std::size_t i = 0;
  for (std::size_t chars = 0; i < text.size() && chars < n; ++chars) {
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
      ++i;
  }
  return i;
}

}  // namespace

std::optional<double> NetNum(const NetValue& value) {
  if (value.is_number()) {
    const double v = value.get<double>();
    if (std::isfinite(v)) return v;
    return std::nullopt;
  }
  if (value.is_string()) return ParseNumber(value.get_ref<const std::string&>());
  return std::nullopt;
}

std::optional<double> NetNum(const NetValue& record, std::string_view field) {
  const NetValue* v = NetField(record, field);
  return v == nullptr ? std::nullopt : NetNum(*v);
}

std::optional<long long> NetInt(const NetValue& value, long long min, long long max) {
  return Whole(NetNum(value), min, max);
}

std::optional<long long> NetInt(const NetValue& record, std::string_view field, long long min,
                                long long max) {
  return Whole(NetNum(record, field), min, max);
}

std::optional<long long> NetIntOf(std::string_view text, long long min, long long max) {
  return Whole(ParseNumber(text), min, max);
}

std::optional<std::string> NetText(const NetValue& record, std::string_view field) {
  const NetValue* v = NetField(record, field);
  if (v == nullptr || !v->is_string()) return std::nullopt;
  const std::string& text = v->get_ref<const std::string&>();
  // Checked before the cut, as CharacterBytes relies on valid UTF-8. The limit counts characters,
  // not bytes.
  if (!core::IsValidUtf8(text)) return std::nullopt;
  return text.substr(0, CharacterBytes(text, kMaxNetText));
}

// A caller cannot tell a missing field from an empty one here.
std::string NetTextOr(const NetValue& record, std::string_view field) {
  return NetText(record, field).value_or(std::string());
}

// Splits at underscores and keeps empty fields except at the end: "3_7__9" gives "3", "7", "" and
// "9", "3_7_" gives "3" and "7", and an empty text gives no fields.
std::vector<std::string> GetNetNum(std::string_view text, core::Log& log) {
  log.Print("GetNetNum " + std::string(text) + " ", std::to_string(text.size()));
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == '_') {
      fields.emplace_back(text.substr(start, i - start));
      start = i + 1;
    }
  if (start < text.size()) fields.emplace_back(text.substr(start));
  return fields;
}

}  // namespace career
