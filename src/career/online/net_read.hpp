#pragma once
// Reading the online service's records. Every value from the service is outside
// input: each read names the range its use needs and misses (nothing) otherwise.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net_value.hpp"

namespace core {
class Log;
}

namespace career {

using platform::NetValue;

// Texts shown from the service are valid UTF-8 of at most this many characters.
inline constexpr std::size_t kMaxNetText = 128;

// The field of a record, or nothing when the record is no record or lacks it (null counts as
// absent).
const NetValue* NetField(const NetValue& record, std::string_view field);

// A flag is present and not false; any other value, "0" too, counts as set.
bool NetFlag(const NetValue& record, std::string_view field);

// A finite number, given as a number or as a numeric text.
std::optional<double> NetNum(const NetValue& value);
std::optional<double> NetNum(const NetValue& record, std::string_view field);

// A whole number within [min, max], given as a number or a numeric text ("07" is 7).
std::optional<long long> NetInt(const NetValue& value, long long min, long long max);
std::optional<long long> NetInt(const NetValue& record, std::string_view field, long long min,
                                long long max);
// The same for one field of a "_"-joined text.
std::optional<long long> NetIntOf(std::string_view text, long long min, long long max);

// A text that is valid UTF-8, cut to kMaxNetText characters; nothing for a value that is
// no text or not UTF-8.
std::optional<std::string> NetText(const NetValue& record, std::string_view field);
// The same, with "" for a missing or refused text.
std::string NetTextOr(const NetValue& record, std::string_view field);

// The fields of a "_"-joined text: every "_" ends a field, a trailing "_" adds no empty
// field, and an empty text gives no fields. Logs the text and its length.
std::vector<std::string> GetNetNum(std::string_view text, core::Log& log);

}  // namespace career
