#pragma once
// Checked reading of the data files: every miss or broken rule becomes a
// DataError that names the file, the key path and the rule.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/data_error.hpp"
#include "data/json_document.hpp"

namespace data {

class JsonReader {
 public:
  // Parses a whole file; a missing or malformed file is a DataError naming it.
  static JsonDocument ParseFile(const std::filesystem::path& path);
  // The bytes of a file; a DataError when it cannot be read.
  static std::string ReadFile(const std::filesystem::path& path);
  // Parses a text held in memory; malformed text is a DataError naming the file it stands for.
  static JsonDocument ParseText(std::string_view text, const std::string& file);

  // Reads the document's top value; the document must outlive every reader of it.
  JsonReader(const JsonDocument& doc, std::string file)
      : doc_(&doc),
        node_(&doc.Root()),
        file_(std::make_shared<const std::string>(std::move(file))) {}
  JsonReader(JsonDocument&&, std::string) = delete;  // it would die before its readers

  const std::string& File() const { return *file_; }
  std::string Path() const;  // built on demand: readers carry no path

  bool Has(std::string_view key) const { return doc_->Member(*node_, key) != nullptr; }
  JsonReader At(std::string_view key) const;  // the member must exist
  JsonReader At(std::size_t index) const;     // the element must exist
  std::optional<JsonReader> Find(std::string_view key) const;

  bool IsObject() const { return node_->kind == JsonDocument::Kind::kObject; }
  bool IsArray() const { return node_->kind == JsonDocument::Kind::kArray; }
  bool IsNumber() const { return node_->IsNumber(); }
  bool IsString() const { return node_->kind == JsonDocument::Kind::kString; }
  bool IsBool() const { return node_->kind == JsonDocument::Kind::kBool; }
  std::size_t Size() const;
  std::vector<std::string> Keys() const;  // members of an object, sorted by key
  // The i-th member's name of an object, in the order of Keys().
  std::string_view KeyAt(std::size_t i) const { return doc_->Key(doc_->Child(*node_, i)); }
  // The position of member `key` in that order; npos when there is none.
  std::size_t MemberIndex(std::string_view key) const;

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
  // Fails naming the member `key`, which need not exist.
  [[noreturn]] void FailMember(std::string_view key, std::string_view rule) const;

 private:
  using Node = JsonDocument::Node;

  // A child shares its file's name rather than copying it.
  JsonReader(const JsonReader& parent, const Node& node)
      : doc_(parent.doc_), node_(&node), file_(parent.file_) {}

  [[noreturn]] void FailPath(const std::string& path, std::string_view rule) const;

  const JsonDocument* doc_;
  const Node* node_;
  std::shared_ptr<const std::string> file_;
};

}  // namespace data
