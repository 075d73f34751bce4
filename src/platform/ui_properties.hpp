#pragma once
// Per-instance named values of a behaviour, declared with their defaults. A
// layout sets values of declared names only, of the declared type.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace platform {

using PropertyValue = std::variant<bool, double, std::string>;

class Properties {
 public:
  using Map = std::map<std::string, PropertyValue, std::less<>>;

  Properties() = default;
  Properties(std::initializer_list<std::pair<const std::string, PropertyValue>> defaults)
      : values_(defaults) {}

  // Whether the name is declared.
  bool Has(std::string_view key) const { return values_.find(key) != values_.end(); }
  // Reads of a name that is not declared, or of another type, give the empty value.
  const std::string& Text(std::string_view key) const {
    static const std::string empty;
    auto it = values_.find(key);
    if (it == values_.end()) return empty;
    const auto* text = std::get_if<std::string>(&it->second);
    return text == nullptr ? empty : *text;
  }
  // A number, or 0.
  double Number(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return 0;
    const auto* n = std::get_if<double>(&it->second);
    return n == nullptr ? 0 : *n;
  }
  // A flag, or false.
  bool Flag(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return false;
    const auto* b = std::get_if<bool>(&it->second);
    return b != nullptr && *b;
  }

  // Behaviours rewrite their own values at run time (declared or not).
  void Set(std::string key, PropertyValue value) { values_[std::move(key)] = std::move(value); }

  // A value from outside (a layout, a page): why it is refused, or nothing when it is stored.
  std::optional<std::string> Apply(std::string_view key, PropertyValue value) {
    auto it = values_.find(key);
    if (it == values_.end()) return "is not a property of this behaviour";
    if (it->second.index() != value.index()) {
      static constexpr const char* kTypes[] = {"a flag", "a number", "a text"};
      return std::string("must be ") + kTypes[it->second.index()];
    }
    it->second = std::move(value);
    return std::nullopt;
  }

  // Every name and value, sorted by name.
  const Map& Values() const { return values_; }

 private:
  Map values_;
};

}  // namespace platform
