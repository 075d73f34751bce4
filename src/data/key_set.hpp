#pragma once
// A record's members must be exactly the keys its table defines.

#include <string>
#include <string_view>
#include <vector>

#include "data/json_reader.hpp"

namespace data {

using KeyList = std::vector<std::string_view>;

// Every key of `keys` and `more` must be present, those of `optional` may be, and nothing
// else; `more` adds the keys of a record that extends another.
void RequireKeySet(const JsonReader& record, const KeyList& keys, const KeyList& more = {},
                   const KeyList& optional = {});

}  // namespace data

namespace data {

// A count the game is built on: the value must be exactly `expected`.
inline int RequireCount(const JsonReader& value, int expected) {
  const int count = value.Int();
  if (count != expected) value.Fail("must be " + std::to_string(expected));
  return count;
}

}  // namespace data
