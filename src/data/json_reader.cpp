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
  throw DataError(*file_ + ": " + (path_.empty() ? std::string("(top)") : path_) + ": " +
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
  for (auto it = value_->begin(); it != value_->end(); ++it)
    keys.push_back(it.key());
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
    Fail("must be between " + core::NumberText(min) + " and " + core::NumberText(max) + ", is " +
         core::NumberText(v));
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
  for (std::size_t i = 0; i < Size(); ++i)
    out.push_back(NumberAt(i, -HUGE_VAL, HUGE_VAL));
  return out;
}

std::vector<int> JsonReader::Ints() const {
  RequireArray();
  std::vector<int> out;
  for (std::size_t i = 0; i < Size(); ++i)
    out.push_back(IntAt(i, -2000000000, 2000000000));
  return out;
}

std::vector<std::string> JsonReader::Texts() const {
  RequireArray();
  std::vector<std::string> out;
  for (std::size_t i = 0; i < Size(); ++i) {
    const nlohmann::json& v = (*value_)[i];
    out.push_back(v.is_string() ? v.get<std::string>() : At(i).Text());
  }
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
    Fail("must hold " + std::to_string(size) + " entries, holds " + std::to_string(value_->size()));
}

namespace {

const nlohmann::json* Member(const nlohmann::json& v, std::string_view key) {
  if (!v.is_object()) return nullptr;
  auto it = v.find(key);
  return it == v.end() ? nullptr : &*it;
}

const nlohmann::json* Element(const nlohmann::json& v, std::size_t i) {
  return v.is_array() && i < v.size() ? &v[i] : nullptr;
}

bool GoodNumber(const nlohmann::json* v, double min, double max, double& out) {
  if (v == nullptr || !v->is_number()) return false;
  out = v->get<double>();
  return std::isfinite(out) && out >= min && out <= max;
}

bool GoodInt(const nlohmann::json* v, int min, int max, int& out) {
  if (v == nullptr || !v->is_number_integer()) return false;
  const auto n = v->get<long long>();
  if (n < min || n > max) return false;
  out = static_cast<int>(n);
  return true;
}

}  // namespace

double JsonReader::Number(std::string_view key) const {
  double out = 0;
  return GoodNumber(Member(*value_, key), -HUGE_VAL, HUGE_VAL, out) ? out : At(key).Number();
}

double JsonReader::Number(std::string_view key, double min, double max) const {
  double out = 0;
  return GoodNumber(Member(*value_, key), min, max, out) ? out : At(key).Number(min, max);
}

int JsonReader::Int(std::string_view key) const {
  int out = 0;
  return GoodInt(Member(*value_, key), -2000000000, 2000000000, out) ? out : At(key).Int();
}

int JsonReader::Int(std::string_view key, int min, int max) const {
  int out = 0;
  return GoodInt(Member(*value_, key), min, max, out) ? out : At(key).Int(min, max);
}

std::string JsonReader::Text(std::string_view key) const {
  const nlohmann::json* v = Member(*value_, key);
  return v != nullptr && v->is_string() ? v->get<std::string>() : At(key).Text();
}

bool JsonReader::Bool(std::string_view key) const {
  const nlohmann::json* v = Member(*value_, key);
  return v != nullptr && v->is_boolean() ? v->get<bool>() : At(key).Bool();
}

double JsonReader::NumberAt(std::size_t index, double min, double max) const {
  double out = 0;
  return GoodNumber(Element(*value_, index), min, max, out) ? out : At(index).Number(min, max);
}

int JsonReader::IntAt(std::size_t index, int min, int max) const {
  int out = 0;
  return GoodInt(Element(*value_, index), min, max, out) ? out : At(index).Int(min, max);
}

std::optional<int> JsonReader::TryIntAt(std::size_t index, int min, int max) const {
  int out = 0;
  if (!GoodInt(Element(*value_, index), min, max, out)) return std::nullopt;
  return out;
}

}  // namespace data
