#pragma once
// List helpers: remove one entry, empty in place, count a table.

#include <algorithm>
#include <cstddef>
#include <map>
#include <vector>

namespace core {

// Removes one entry equal to the element, closing the gap; nothing if there is none.
template <typename T, typename U>
bool TableRemove(std::vector<T>& list, const U& element) {
  auto it = std::find(list.begin(), list.end(), element);
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

// Empties the list in place, so every holder of it sees it empty.
template <typename T>
void TableEmpty(std::vector<T>& list) {
  while (!list.empty())
    list.pop_back();
}

template <typename K, typename V, typename C>
std::size_t GetTableLength(const std::map<K, V, C>& map) {
  return map.size();
}

}  // namespace core
