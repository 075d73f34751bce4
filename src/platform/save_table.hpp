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

  void SetNumber(std::string key, double value) { values_[std::move(key)] = value; }
  void SetText(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }
  void Set(std::string key, SaveValue value) { values_[std::move(key)] = std::move(value); }

  bool Has(std::string_view key) const { return values_.find(key) != values_.end(); }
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
  std::optional<std::string> GetText(std::string_view key) const {
    const SaveValue* v = Find(key);
    if (v == nullptr || !std::holds_alternative<std::string>(*v)) return std::nullopt;
    return std::get<std::string>(*v);
  }

  void Clear() { values_.clear(); }
  bool Empty() const { return values_.empty(); }
  std::size_t Size() const { return values_.size(); }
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
