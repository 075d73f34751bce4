#pragma once
// Checked reading of the data files: every miss or broken rule becomes a
// DataError that names the file, the key path and the rule.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/data_error.hpp"

namespace data {

class JsonReader {
 public:
  // Parses a whole file; a missing or malformed file is a DataError naming it.
  static nlohmann::json ParseFile(const std::filesystem::path& path);

  JsonReader(const nlohmann::json& value, std::string file, std::string path = {})
      : value_(&value),
        file_(std::make_shared<const std::string>(std::move(file))),
        path_(std::move(path)) {}

  const nlohmann::json& Value() const { return *value_; }
  const std::string& File() const { return *file_; }
  const std::string& Path() const { return path_; }

  bool Has(std::string_view key) const;
  JsonReader At(std::string_view key) const;  // the member must exist
  JsonReader At(std::size_t index) const;     // the element must exist
  std::optional<JsonReader> Find(std::string_view key) const;

  bool IsObject() const { return value_->is_object(); }
  bool IsArray() const { return value_->is_array(); }
  std::size_t Size() const { return value_->size(); }
  std::vector<std::string> Keys() const;  // members of an object, in file order

  double Number() const;
  double Number(double min, double max) const;
  int Int() const;
  int Int(int min, int max) const;
  bool Bool() const;
  std::string Text() const;
  std::vector<double> Numbers() const;
  std::vector<int> Ints() const;
  std::vector<std::string> Texts() const;

  // Member and element reads. A well-formed value costs no key path; one that breaks
  // the rule goes through At, whose error names the path.
  double Number(std::string_view key) const;
  double Number(std::string_view key, double min, double max) const;
  int Int(std::string_view key) const;
  int Int(std::string_view key, int min, int max) const;
  std::string Text(std::string_view key) const;
  bool Bool(std::string_view key) const;
  double NumberAt(std::size_t index, double min, double max) const;
  int IntAt(std::size_t index, int min, int max) const;
  // Element index when it is a whole number in range; nothing otherwise (no error).
  std::optional<int> TryIntAt(std::size_t index, int min, int max) const;

  void RequireObject() const;
  void RequireArray() const;
  void RequireSize(std::size_t size) const;
  [[noreturn]] void Fail(std::string_view rule) const;

 private:
  // A child shares its file's name rather than copying it.
  JsonReader(const nlohmann::json& value, std::shared_ptr<const std::string> file, std::string path)
      : value_(&value), file_(std::move(file)), path_(std::move(path)) {}

  const nlohmann::json* value_;
  std::shared_ptr<const std::string> file_;
  std::string path_;
};

}  // namespace data
