#include "data/json_reader.hpp"

#include <cmath>
#include <fstream>
#include <sstream>

#include "core/format.hpp"

namespace data {

nlohmann::json JsonReader::ParseFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw DataError(path.string() + ": cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  try {
    return nlohmann::json::parse(text.str());
  } catch (const nlohmann::json::parse_error& e) {
    throw DataError(path.string() + ": not valid JSON (" + e.what() + ")");
  }
}

void JsonReader::Fail(std::string_view rule) const {
  throw DataError(file_ + ": " + (path_.empty() ? std::string("(top)") : path_) + ": " +
                  std::string(rule));
}

bool JsonReader::Has(std::string_view key) const {
  return value_->is_object() && value_->contains(key);
}

JsonReader JsonReader::At(std::string_view key) const {
  RequireObject();
  auto it = value_->find(key);
  const std::string child = path_.empty() ? std::string(key) : path_ + "." + std::string(key);
  if (it == value_->end()) JsonReader(*value_, file_, child).Fail("missing");
  return JsonReader(*it, file_, child);
}

JsonReader JsonReader::At(std::size_t index) const {
  RequireArray();
  const std::string child = path_ + "[" + std::to_string(index) + "]";
  if (index >= value_->size()) JsonReader(*value_, file_, child).Fail("missing");
  return JsonReader((*value_)[index], file_, child);
}

std::optional<JsonReader> JsonReader::Find(std::string_view key) const {
  if (!Has(key)) return std::nullopt;
  return At(key);
}

std::vector<std::string> JsonReader::Keys() const {
  RequireObject();
  std::vector<std::string> keys;
  for (auto it = value_->begin(); it != value_->end(); ++it) keys.push_back(it.key());
  return keys;
}

double JsonReader::Number() const {
  if (!value_->is_number()) Fail("must be a number");
  const double v = value_->get<double>();
  if (!std::isfinite(v)) Fail("must be a finite number");
  return v;
}

double JsonReader::Number(double min, double max) const {
  const double v = Number();
  if (v < min || v > max)
    Fail("must be between " + core::NumberText(min) + " and " + core::NumberText(max) +
         ", is " + core::NumberText(v));
  return v;
}

int JsonReader::Int() const {
  const double v = Number();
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
  if (!value_->is_boolean()) Fail("must be true or false");
  return value_->get<bool>();
}

std::string JsonReader::Text() const {
  if (!value_->is_string()) Fail("must be a text");
  return value_->get<std::string>();
}

std::vector<double> JsonReader::Numbers() const {
  RequireArray();
  std::vector<double> out;
  for (std::size_t i = 0; i < Size(); ++i) out.push_back(At(i).Number());
  return out;
}

std::vector<int> JsonReader::Ints() const {
  RequireArray();
  std::vector<int> out;
  for (std::size_t i = 0; i < Size(); ++i) out.push_back(At(i).Int());
  return out;
}

std::vector<std::string> JsonReader::Texts() const {
  RequireArray();
  std::vector<std::string> out;
  for (std::size_t i = 0; i < Size(); ++i) out.push_back(At(i).Text());
  return out;
}

void JsonReader::RequireObject() const {
  if (!value_->is_object()) Fail("must be an object");
}

void JsonReader::RequireArray() const {
  if (!value_->is_array()) Fail("must be a list");
}

void JsonReader::RequireSize(std::size_t size) const {
  RequireArray();
  if (value_->size() != size)
    Fail("must hold " + std::to_string(size) + " entries, holds " +
         std::to_string(value_->size()));
}

}  // namespace data
