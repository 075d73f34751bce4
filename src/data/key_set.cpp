/*
 * Checks a JSON record's member names against the keys it may carry, in two passes. The first
 * gives each member one bit and accepts a record whose bits are all covered; the second searches
 * the lists for the key to name in the error. Records of more than 64 members go straight to the
 * second.
 */
#include "data/key_set.hpp"

#include <algorithm>
#include <cstdint>

namespace data {

void RequireKeySet(const JsonReader& record, const KeyList& keys, const KeyList& more,
                   const KeyList& optional) {
  record.RequireObject();
  if (const std::size_t size = record.Size(); size <= 64) {
    // The usual record: every listed key found, and together they cover all members.
    std::uint64_t seen = 0;
    bool complete = true;
    const auto look = [&](const KeyList& list, bool required) {
      for (auto key : list) {
        const std::size_t i = record.MemberIndex(key);
        if (i != std::string_view::npos)
          seen |= std::uint64_t{1} << i;
        else if (required)
          complete = false;
      }
    };
    look(keys, true);
    look(more, true);
    look(optional, false);
    // Bit i stands for member i, so three members give 7. A size of 64 is handled apart because
    // shifting a 64-bit value by 64 is undefined.
    const std::uint64_t all = size == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << size) - 1;
    if (complete && seen == all) return;
  }
  const auto known = [](const KeyList& list, std::string_view key) {
    return std::find(list.begin(), list.end(), key) != list.end();
  };
  // Paths are built only for the key that breaks the rule.
  for (std::size_t i = 0; i < record.Size(); ++i) {
    const std::string_view key = record.KeyAt(i);
    if (!known(keys, key) && !known(more, key) && !known(optional, key))
      record.At(key).Fail("unknown key");
  }
  for (const KeyList* list : {&keys, &more})
    for (auto key : *list)
      if (!record.Has(key)) record.FailMember(key, "missing");
}

}  // namespace data
