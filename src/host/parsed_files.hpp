#pragma once
// Files kept parsed for as long as their bytes stay the same: reading a scene or a layout
// again costs a read and a copy, not a parse and a check. Shared by every host of the
// process (tests and fuzz targets build many); a file that fails to parse is not kept.

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "data/json_reader.hpp"

namespace host {

template <typename T>
class ParsedFiles {
 public:
  // Parse is T(std::string_view text, const std::string& file); its errors pass through.
  template <typename Parse>
  T Get(const std::filesystem::path& file, const Parse& parse) {
    std::string text = data::JsonReader::ReadFile(file);
    const std::string name = file.string();
    std::lock_guard lock(mutex_);
    if (auto it = entries_.find(name); it != entries_.end() && it->second.text == text)
      return it->second.value;
    T value = parse(std::string_view(text), name);
    entries_.insert_or_assign(name, Entry{std::move(text), value});
    return value;
  }

 private:
  struct Entry {
    std::string text;
    T value;
  };
  std::mutex mutex_;
  std::map<std::string, Entry> entries_;
};

}  // namespace host
