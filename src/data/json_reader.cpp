/*
 * Moves through a parsed document with light cursors and turns a value that breaks a rule into a
 * DataError. The keyed and indexed reads first test the node in place with GoodNumber or GoodInt;
 * if that test fails, most repeat the read through At and the whole-value methods, which either
 * accept the value after all or throw with its path. The path is rebuilt from parent links only
 * once an error needs it. Files come in through ReadFile and ParseText, and the document they
 * yield must stay alive while cursors point into it.
 */
#include "data/json_reader.hpp"

#include <cerrno>
#include <cmath>
#include <fstream>
#include <system_error>

#include "core/format.hpp"

namespace data {

namespace {

using Kind = JsonDocument::Kind;
using Node = JsonDocument::Node;

std::string MemberPath(const std::string& path, std::string_view key) {
  return path.empty() ? std::string(key) : path + "." + std::string(key);
}

std::string ElementPath(const std::string& path, std::size_t index) {
  return path + "[" + std::to_string(index) + "]";
}

// Gives null both for an index past the end and for a value that is no array, so callers need one
// test; At then finds out which rule was broken.
const Node* Element(const JsonDocument& doc, const Node& v, std::size_t i) {
  return v.kind == Kind::kArray && i < v.size ? &doc.Child(v, i) : nullptr;
}

// out is written before the range is tested, so it means something only when the result is true.
bool GoodNumber(const Node* v, double min, double max, double& out) {
  if (v == nullptr || !v->IsNumber()) return false;
  out = v->number;
  return std::isfinite(out) && out >= min && out <= max;
}

// Written as a whole number, in range.
bool GoodInt(const Node* v, int min, int max, int& out) {
  if (v == nullptr || v->kind != Kind::kInteger) return false;
  // The range is tested on the double before the cast, because converting a double that int cannot
  // hold is undefined behaviour.
  if (!(v->number >= min && v->number <= max)) return false;
  out = static_cast<int>(v->number);
  return true;
}

}  // namespace

JsonDocument JsonReader::ParseFile(const std::filesystem::path& path) {
  return ParseText(ReadFile(path), path.string());
}

std::string JsonReader::ReadFile(const std::filesystem::path& path) {
  // The system's reason goes with the name: a missing file, a folder, no permission.
  std::error_code ec;
  // With the error code passed, a missing path gives false rather than throwing and is reported by
  // the open below. A folder needs its own test because some systems let it be opened and fail
  // only on reading, which would look like an empty file.
  if (std::filesystem::is_directory(path, ec))
    throw DataError(path.string() + ": cannot be read (it is a folder)");
  // Cleared so that a reason left over from an earlier call is not reported for this file.
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in)
    throw DataError(path.string() + ": cannot be read (" +
                    (errno != 0 ? std::generic_category().message(errno) : "no reason given") +
                    ")");
  std::string text;
  char chunk[1 << 16];
  // The last, short read sets the stream's fail state but still delivers bytes, hence the gcount
  // test. A file of 70000 bytes arrives as 65536 and then 4464; the next read yields 0 and ends
  // the loop.
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0)
    text.append(chunk, static_cast<std::size_t>(in.gcount()));
  return text;
}

JsonDocument JsonReader::ParseText(std::string_view text, const std::string& file) {
  try {
    return JsonDocument::Parse(text);
  } catch (const JsonDocument::SyntaxError& e) {
    throw DataError(file + ": not valid JSON (" + e.what() + ")");
  }
}

std::string JsonReader::Path() const {
  std::vector<const Node*> chain;  // from this value up to the top one
  // The top value has no parent, so it adds nothing to the chain and its path stays empty, which
  // FailPath prints as "(top)".
  for (const Node* n = node_; n->parent != JsonDocument::kNone; n = &doc_->NodeAt(n->parent))
    chain.push_back(n);
  std::string path;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const Node& parent = doc_->NodeAt((*it)->parent);
    // Names are joined with dots and elements counted from 0. Children lie side by side, so an
    // element at node 42 whose parent's first child is node 40 is written as [2].
    if (parent.kind == Kind::kObject)
      path = MemberPath(path, doc_->Key(**it));
    else
      path = ElementPath(path, doc_->IndexOf(**it) - parent.first);
  }
  return path;
}

void JsonReader::FailPath(const std::string& path, std::string_view rule) const {
  throw DataError(*file_ + ": " + (path.empty() ? std::string("(top)") : path) + ": " +
                  std::string(rule));
}

void JsonReader::Fail(std::string_view rule) const {
  FailPath(Path(), rule);
}

void JsonReader::FailMember(std::string_view key, std::string_view rule) const {
  FailPath(MemberPath(Path(), key), rule);
}

JsonReader JsonReader::At(std::string_view key) const {
  RequireObject();
  const Node* member = doc_->Member(*node_, key);
  if (member == nullptr) FailMember(key, "missing");
  return JsonReader(*this, *member);
}

JsonReader JsonReader::At(std::size_t index) const {
  RequireArray();
  if (index >= node_->size) FailPath(ElementPath(Path(), index), "missing");
  return JsonReader(*this, doc_->Child(*node_, index));
}

// Unlike At, this does not insist on an object: a value of another kind simply has no members and
// gives nothing.
std::optional<JsonReader> JsonReader::Find(std::string_view key) const {
  const Node* member = doc_->Member(*node_, key);
  if (member == nullptr) return std::nullopt;
  return JsonReader(*this, *member);
}

// A single value counts as 1 and null as 0, so only a container's size is a number of children.
std::size_t JsonReader::Size() const {
  if (node_->IsContainer()) return node_->size;
  return node_->kind == Kind::kNull ? 0 : 1;
}

std::size_t JsonReader::MemberIndex(std::string_view key) const {
  const Node* member = doc_->Member(*node_, key);
  return member == nullptr ? std::string_view::npos : doc_->IndexOf(*member) - node_->first;
}

std::vector<std::string> JsonReader::Keys() const {
  RequireObject();
  std::vector<std::string> keys;
  keys.reserve(node_->size);
  for (std::size_t i = 0; i < node_->size; ++i)
    keys.emplace_back(KeyAt(i));
  return keys;
}

double JsonReader::Number() const {
  if (!node_->IsNumber()) Fail("must be a number");
  const double v = node_->number;
  if (!std::isfinite(v)) Fail("must be a finite number");
  return v;
}

double JsonReader::Number(double min, double max) const {
  const double v = Number();
  if (v < min || v > max)
    Fail("must be between " + core::NumberText(min) + " and " + core::NumberText(max) + ", is " +
         core::NumberText(v));
  return v;
}

int JsonReader::Int() const {
  const double v = Number();
  // A number such as 3.0 passes and 3.5 fails. The limit of 2e9 lies inside int's range, which
  // keeps the cast below defined.
  if (v != std::floor(v) || std::fabs(v) > 2e9) Fail("must be a whole number");
  return static_cast<int>(v);
}

int JsonReader::Int(int min, int max) const {
  const int v = Int();
  if (v < min || v > max)
    Fail("must be between " + std::to_string(min) + " and " + std::to_string(max) + ", is " +
         std::to_string(v));
  return v;
}

bool JsonReader::Bool() const {
  if (!IsBool()) Fail("must be true or false");
  return node_->flag;
}

std::string JsonReader::Text() const {
  if (!IsString()) Fail("must be a text");
  return std::string(doc_->Text(*node_));
}

std::vector<double> JsonReader::Numbers() const {
  RequireArray();
  std::vector<double> out;
  out.reserve(node_->size);
  // Infinite bounds leave only the checks that the entry is a number and finite.
  for (std::size_t i = 0; i < node_->size; ++i)
    out.push_back(NumberAt(i, -HUGE_VAL, HUGE_VAL));
  return out;
}

std::vector<int> JsonReader::Ints() const {
  RequireArray();
  std::vector<int> out;
  out.reserve(node_->size);
  for (std::size_t i = 0; i < node_->size; ++i)
    out.push_back(IntAt(i, -2000000000, 2000000000));
  return out;
}

std::vector<std::string> JsonReader::Texts() const {
  RequireArray();
  std::vector<std::string> out;
  out.reserve(node_->size);
  for (std::size_t i = 0; i < node_->size; ++i) {
    const Node& v = doc_->Child(*node_, i);
    // A text is copied straight from the arena; for anything else At(i).Text() throws with the
    // entry's path.
    out.emplace_back(v.kind == Kind::kString ? std::string(doc_->Text(v)) : At(i).Text());
  }
  return out;
}

void JsonReader::RequireObject() const {
  if (!IsObject()) Fail("must be an object");
}

void JsonReader::RequireArray() const {
  if (!IsArray()) Fail("must be a list");
}

void JsonReader::RequireSize(std::size_t size) const {
  RequireArray();
  if (node_->size != size)
    Fail("must hold " + std::to_string(size) + " entries, holds " + std::to_string(node_->size));
}

double JsonReader::Number(std::string_view key) const {
  double out = 0;
  return GoodNumber(doc_->Member(*node_, key), -HUGE_VAL, HUGE_VAL, out) ? out : At(key).Number();
}

double JsonReader::Number(std::string_view key, double min, double max) const {
  double out = 0;
  return GoodNumber(doc_->Member(*node_, key), min, max, out) ? out : At(key).Number(min, max);
}

int JsonReader::Int(std::string_view key) const {
  int out = 0;
  // The second read is more than error reporting: GoodInt refuses a value stored as kFloat, while
  // At(key).Int() still accepts it if it is whole, such as 4.0.
  return GoodInt(doc_->Member(*node_, key), -2000000000, 2000000000, out) ? out : At(key).Int();
}

int JsonReader::Int(std::string_view key, int min, int max) const {
  int out = 0;
  return GoodInt(doc_->Member(*node_, key), min, max, out) ? out : At(key).Int(min, max);
}

std::string JsonReader::Text(std::string_view key) const {
  const Node* v = doc_->Member(*node_, key);
  return v != nullptr && v->kind == Kind::kString ? std::string(doc_->Text(*v)) : At(key).Text();
}

bool JsonReader::Bool(std::string_view key) const {
  const Node* v = doc_->Member(*node_, key);
  return v != nullptr && v->kind == Kind::kBool ? v->flag : At(key).Bool();
}

double JsonReader::NumberAt(std::size_t index, double min, double max) const {
  double out = 0;
  return GoodNumber(Element(*doc_, *node_, index), min, max, out) ? out
                                                                  : At(index).Number(min, max);
}

int JsonReader::IntAt(std::size_t index, int min, int max) const {
  int out = 0;
  return GoodInt(Element(*doc_, *node_, index), min, max, out) ? out : At(index).Int(min, max);
}

// There is no second read through At here, so a whole value stored as kFloat also gives nothing; a
// caller that wants to accept it must read it again, as ReadAiLevels does.
std::optional<int> JsonReader::TryIntAt(std::size_t index, int min, int max) const {
  int out = 0;
  if (!GoodInt(Element(*doc_, *node_, index), min, max, out)) return std::nullopt;
  return out;
}

}  // namespace data
