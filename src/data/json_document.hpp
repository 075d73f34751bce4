#pragma once
// A parsed JSON text held flat: one node vector and one text arena, so loading a table
// costs a few allocations rather than one per value. Object members are sorted by key
// and a repeated key keeps its last value, as nlohmann::json's std::map holds them.

#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace data {

class JsonDocument {
 public:
  enum class Kind : std::uint8_t { kNull, kBool, kInteger, kFloat, kString, kArray, kObject };

  static constexpr std::uint32_t kNone = 0xffffffffu;
  // How deep arrays and objects may nest: far beyond any file of the game, and shallow
  // enough that whatever walks a document by recursion keeps to a small stack.
  static constexpr std::size_t kMaxDepth = 128;

  struct Node {
    std::uint64_t prefix = 0;  // a member name's first bytes, for quick ordering
    std::uint32_t key = 0;     // a member's name in the arena
    std::uint32_t key_size = 0;
    std::uint32_t parent = kNone;
    std::uint32_t first = 0;  // a text's start in the arena; a container's first child
    std::uint32_t size = 0;   // a text's bytes; a container's children
    Kind kind = Kind::kNull;
    bool flag = false;
    double number = 0;

    bool IsNumber() const { return kind == Kind::kInteger || kind == Kind::kFloat; }
    bool IsContainer() const { return kind == Kind::kArray || kind == Kind::kObject; }
  };

  // Where and why a text is not JSON, or nests deeper than kMaxDepth.
  class SyntaxError : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  JsonDocument();  // a lone null
  static JsonDocument Parse(std::string_view text);
  static JsonDocument FromJson(const nlohmann::json& value);

  const Node& Root() const { return nodes_[root_]; }
  const Node& NodeAt(std::uint32_t index) const { return nodes_[index]; }
  std::uint32_t IndexOf(const Node& node) const {
    return static_cast<std::uint32_t>(&node - nodes_.data());
  }
  const Node& Child(const Node& container, std::size_t i) const {
    return nodes_[container.first + i];
  }
  std::string_view Text(const Node& node) const { return {text_.data() + node.first, node.size}; }
  std::string_view Key(const Node& member) const {
    return {text_.data() + member.key, member.key_size};
  }
  // The member of an object, or null when it has none or is no object.
  const Node* Member(const Node& object, std::string_view key) const;

  // Big-endian first eight bytes, zero-padded: unequal prefixes order as their keys do.
  static std::uint64_t KeyPrefix(std::string_view key) {
    std::uint64_t p = 0;
    if (key.size() >= 8) {
      std::memcpy(&p, key.data(), 8);
      return std::endian::native == std::endian::little ? __builtin_bswap64(p) : p;
    }
    for (std::size_t i = 0; i < key.size(); ++i)
      p |= std::uint64_t{static_cast<unsigned char>(key[i])} << (56 - 8 * i);
    return p;
  }
  // Key order and sameness for two keys of equal prefix.
  static bool TieLess(std::string_view a, std::string_view b) {
    if (a.size() < 8 || b.size() < 8) return a.size() < b.size();
    return a.substr(8) < b.substr(8);
  }
  static bool TieSame(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           (a.size() <= 8 || std::memcmp(a.data() + 8, b.data() + 8, a.size() - 8) == 0);
  }

 private:
  friend class JsonBuilder;

  std::vector<Node> nodes_;
  std::string text_;
  std::uint32_t root_ = 0;
};

}  // namespace data
