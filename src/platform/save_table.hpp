#pragma once
// The flat save table that crosses the shell boundary: key -> number or text.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

using SaveValue = std::variant<double, std::string>;

class SaveTable {
 public:
  using Map = std::map<std::string, SaveValue, std::less<>>;

  // Stores a number under a key, replacing what it held.
  void SetNumber(std::string key, double value) { values_[std::move(key)] = value; }
  // Stores a text under a key, replacing what it held.
  void SetText(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }
  // Stores a value under a key, replacing what it held.
  void Set(std::string key, SaveValue value) { values_[std::move(key)] = std::move(value); }

  // Whether the key holds a value.
  bool Has(std::string_view key) const { return values_.find(key) != values_.end(); }
  // The value of a key, or nothing.
  const SaveValue* Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
  }
  // A key that holds a text where a number is expected reads as absent.
  std::optional<double> GetNumber(std::string_view key) const {
    const SaveValue* v = Find(key);
    if (v == nullptr || !std::holds_alternative<double>(*v)) return std::nullopt;
    return std::get<double>(*v);
  }
  // A key that holds a number where a text is expected reads as absent.
  std::optional<std::string> GetText(std::string_view key) const {
    const SaveValue* v = Find(key);
    if (v == nullptr || !std::holds_alternative<std::string>(*v)) return std::nullopt;
    return std::get<std::string>(*v);
  }

  // Forgets every key.
  void Clear() { values_.clear(); }
  // Whether no key holds a value.
  bool Empty() const { return values_.empty(); }
  // How many keys hold a value.
  std::size_t Size() const { return values_.size(); }
  // Every key and value, sorted by key.
  const Map& Values() const { return values_; }
  bool operator==(const SaveTable&) const = default;

 private:
  Map values_;
};

// A key written as a name followed by the decimal number n.
inline std::string Key(std::string_view name, long long n) {
  return std::string(name) + std::to_string(n);
}

}  // namespace platform
