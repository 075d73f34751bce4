#include "data/key_set.hpp"

#include <algorithm>

namespace data {

void RequireKeySet(const JsonReader& record, const KeyList& keys, const KeyList& more,
                   const KeyList& optional) {
  record.RequireObject();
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
