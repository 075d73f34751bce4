#include "data/key_set.hpp"

#include <algorithm>

namespace data {

void RequireKeySet(const JsonReader& record, const KeyList& keys, const KeyList& more,
                   const KeyList& optional) {
  for (const auto& key : record.Keys()) {
    const auto known = [&](const KeyList& list) {
      return std::find(list.begin(), list.end(), key) != list.end();
    };
    if (!known(keys) && !known(more) && !known(optional)) record.At(key).Fail("unknown key");
  }
  for (auto key : keys)
    record.At(key);
  for (auto key : more)
    record.At(key);
}

}  // namespace data
