/*
 * Each typed read tries the raw JSON value first, fetched by Member or Element and tested by a
 * plain check. When that yields nothing usable, the same read is repeated through At with the same
 * limits, so a refusal here is not yet an error.
 */
#pragma once
// Start-up reads of well-formed values without building a key path. Anything the plain
// check would refuse goes through JsonReader, whose error names the file, key and rule.

#include <cmath>
#include <string>
#include <string_view>

#include "data/json_reader.hpp"

namespace data::quick {

// The pointer goes into the reader's JSON and must not outlive it. Null covers both a missing key
// and a value that is no object; either way the caller falls back to At.
inline const nlohmann::json* Member(const JsonReader& in, std::string_view key) {
  const nlohmann::json& v = in.Value();
  if (!v.is_object()) return nullptr;
  auto it = v.find(key);
  return it == v.end() ? nullptr : &*it;
}

inline const nlohmann::json* Element(const JsonReader& in, std::size_t i) {
  const nlohmann::json& v = in.Value();
  return v.is_array() && i < v.size() ? &v[i] : nullptr;
}

// out can be overwritten even when the result is false, so callers use it only after true. The
// isfinite test matters for the Number without limits, whose bounds of plus and minus HUGE_VAL
// would let infinity through.
inline bool GoodNumber(const nlohmann::json* v, double min, double max, double& out) {
  if (!v || !v->is_number()) return false;
  out = v->get<double>();
  return std::isfinite(out) && out >= min && out <= max;
}

// The range is tested in long long before the cast, so 3000000000 is refused instead of being cut
// down to an int. A value written as 5.0 is a float to the parser and goes to JsonReader.
inline bool GoodInt(const nlohmann::json* v, int min, int max, int& out) {
  if (!v || !v->is_number_integer()) return false;
  const auto n = v->get<long long>();
  if (n < min || n > max) return false;
  out = static_cast<int>(n);
  return true;
}

inline double Number(const JsonReader& in, std::string_view key, double min, double max) {
  double out = 0;
  return GoodNumber(Member(in, key), min, max, out) ? out : in.At(key).Number(min, max);
}

inline double Number(const JsonReader& in, std::string_view key) {
  return Number(in, key, -HUGE_VAL, HUGE_VAL);
}

inline int Int(const JsonReader& in, std::string_view key, int min, int max) {
  int out = 0;
  return GoodInt(Member(in, key), min, max, out) ? out : in.At(key).Int(min, max);
}

inline int Int(const JsonReader& in, std::string_view key) {
  return Int(in, key, -2000000000, 2000000000);
}

inline std::string Text(const JsonReader& in, std::string_view key) {
  const nlohmann::json* v = Member(in, key);
  return v && v->is_string() ? v->get<std::string>() : in.At(key).Text();
}

inline bool Bool(const JsonReader& in, std::string_view key) {
  const nlohmann::json* v = Member(in, key);
  return v && v->is_boolean() ? v->get<bool>() : in.At(key).Bool();
}

inline double NumberAt(const JsonReader& list, std::size_t i, double min, double max) {
  double out = 0;
  return GoodNumber(Element(list, i), min, max, out) ? out : list.At(i).Number(min, max);
}

inline int IntAt(const JsonReader& list, std::size_t i, int min, int max) {
  int out = 0;
  return GoodInt(Element(list, i), min, max, out) ? out : list.At(i).Int(min, max);
}

// A member list of exactly `size` entries, as a reader for the error paths.
inline JsonReader List(const JsonReader& in, std::string_view key, std::size_t size) {
  JsonReader list = in.At(key);
  list.RequireSize(size);
  return list;
}

}  // namespace data::quick
