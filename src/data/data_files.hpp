#pragma once
// The data files the tables load from: a folder's files, each parsed once on first
// use, and at most one file whose text is given in memory in place of the folder's.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "data/json_document.hpp"
#include "data/json_reader.hpp"

namespace data {

class DataFiles {
 public:
  explicit DataFiles(std::filesystem::path dir) : dir_(std::move(dir)) {}

  // The file's top value; a missing or malformed file is a DataError naming it.
  JsonReader Root(std::string_view name) const { return JsonReader(Document(name), Path(name)); }
  std::string Path(std::string_view name) const { return (dir_ / name).string(); }

  // Stands text in for the named file until ClearReplacement; malformed text is a DataError.
  void Replace(std::string_view name, std::string_view text) {
    replacement_.emplace(std::string(name), JsonReader::ParseText(text, Path(name)));
  }
  void ClearReplacement() { replacement_.reset(); }

 private:
  const JsonDocument& Document(std::string_view name) const {
    if (replacement_ && replacement_->first == name) return replacement_->second;
    auto it = parsed_.find(name);
    if (it == parsed_.end())
      it = parsed_.emplace(std::string(name), JsonReader::ParseFile(dir_ / name)).first;
    return it->second;
  }

  std::filesystem::path dir_;
  mutable std::map<std::string, JsonDocument, std::less<>> parsed_;
  std::optional<std::pair<std::string, JsonDocument>> replacement_;
};

}  // namespace data
