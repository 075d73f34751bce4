/*
 * Turns JSON text, or an in-memory nlohmann value, into the flat node vector and text arena of a
 * JsonDocument. Both routes drive the same JsonBuilder events: scalars wait in pending_, and
 * closing a container moves its children into the document as one block, then puts the container
 * itself on pending_. Children therefore come before their parent in the node vector and the root
 * is placed last. Objects are sorted as they close, and Member relies on that order for its binary
 * search.
 */
#include "data/json_document.hpp"

#include <algorithm>

namespace data {

// Collects nlohmann-json's parse events. The values of the open containers wait in
// `pending_`; a closing container moves its children, in member order, into one block
// of the document, so every container's children sit side by side.
class JsonBuilder {
 public:
  using Node = JsonDocument::Node;
  using Kind = JsonDocument::Kind;

  // The default document holds one null node, which is cleared so that indices start at 0. The
  // reserved sizes are estimates that avoid most regrowth; decoded strings never take more bytes
  // than the text they came from.
  explicit JsonBuilder(std::string_view text) : text_(text) {
    const std::size_t text_size = text.size();
    doc_.nodes_.clear();
    doc_.nodes_.reserve(text_size / 8 + 1);
    doc_.text_.reserve(text_size);
  }

  // The parse events.
  bool null() { return Add(Node{}); }
  bool boolean(bool v) {
    Node n;
    n.kind = Kind::kBool;
    n.flag = v;
    return Add(n);
  }
  // Numbers are held as doubles, so whole numbers beyond 2^53 may be rounded: 9007199254740993
  // becomes 9007199254740992. The kind still records that the number was written as an integer.
  bool number_integer(std::int64_t v) { return Number(Kind::kInteger, static_cast<double>(v)); }
  bool number_unsigned(std::uint64_t v) { return Number(Kind::kInteger, static_cast<double>(v)); }
  bool number_float(double v, const std::string&) { return Number(Kind::kFloat, v); }
  bool string(std::string& v) {
    Node n;
    n.kind = Kind::kString;
    n.first = Store(v);
    n.size = static_cast<std::uint32_t>(v.size());
    return Add(n);
  }
  bool binary(nlohmann::json::binary_t&) { return false; }  // never sent for JSON text
  bool start_object(std::size_t) { return Open(Kind::kObject); }
  // The name is only remembered here; the value that follows picks it up in Add, or in Open if it
  // is a container.
  bool key(std::string& k) {
    key_ = Store(k);
    key_size_ = static_cast<std::uint32_t>(k.size());
    prefix_ = JsonDocument::KeyPrefix(k);
    return true;
  }
  bool end_object() { return Close(); }
  bool start_array(std::size_t) { return Open(Kind::kArray); }
  bool end_array() { return Close(); }
  bool parse_error(std::size_t position, const std::string& token,
                   const nlohmann::detail::exception& e) {
    // nlohmann's parse errors read "[json.exception.parse_error.101] parse error at line
    // 1, column 2: ..."; a number out of range carries no position of its own.
    const std::string what = e.what();
    static constexpr std::string_view kAt = "parse error at ";
    if (const std::size_t at = what.find(kAt); at != std::string::npos)
      error_ = what.substr(at + kAt.size());
    else if (e.id == 406)
      error_ = Where(position) + ": the number " + token + " is too large to be held";
    else
      error_ = Where(position) + ": " + what.substr(what.find(']') + 1);
    // Returning false stops the parser, and Parse then throws with the text kept in error_.
    return false;
  }

  const std::string& Error() const { return error_; }

  // At most one value is left by now. It belongs to no container, so its parent stays kNone, which
  // is where a walk up the tree ends. The document is moved out, so a builder serves once.
  JsonDocument Finish() {
    Node root = pending_.empty() ? Node{} : pending_.back();
    root.key = root.key_size = 0;
    doc_.root_ = Place(root);
    return std::move(doc_);
  }

  // Feeds an in-memory value as if it were parsed.
  void Walk(const nlohmann::json& v) {
    switch (v.type()) {
      case nlohmann::json::value_t::object:
        // No parser is there to stop on false, so the depth limit has to throw; it also bounds
        // this function's own recursion.
        if (!Open(Kind::kObject)) throw JsonDocument::SyntaxError(error_);
        for (auto it = v.begin(); it != v.end(); ++it) {
          std::string k = it.key();
          key(k);
          Walk(it.value());
        }
        Close();
        break;
      case nlohmann::json::value_t::array:
        if (!Open(Kind::kArray)) throw JsonDocument::SyntaxError(error_);
        for (const auto& e : v)
          Walk(e);
        Close();
        break;
      case nlohmann::json::value_t::string: {
        std::string s = v.get<std::string>();
        string(s);
        break;
      }
      case nlohmann::json::value_t::boolean:
        boolean(v.get<bool>());
        break;
      case nlohmann::json::value_t::number_integer:
      case nlohmann::json::value_t::number_unsigned:
        Number(Kind::kInteger, v.get<double>());
        break;
      case nlohmann::json::value_t::number_float:
        Number(Kind::kFloat, v.get<double>());
        break;
      // Null lands here, and so do binary values, which JSON has no form for and which become
      // null.
      default:
        null();
        break;
    }
  }

 private:
  // What Close needs to finish a container, including the container's own name, since its members
  // overwrite key_ and prefix_.
  struct OpenContainer {
    std::size_t base;  // its first value in pending_
    std::uint64_t prefix;
    std::uint32_t key, key_size;
    Kind kind;
  };

  // Strings are referred to by offset because the arena may move when it grows.
  std::uint32_t Store(const std::string& s) {
    const auto at = static_cast<std::uint32_t>(doc_.text_.size());
    doc_.text_.append(s);
    return at;
  }

  bool Add(Node n) {
    // Elements of an array get the array's own name here; it is harmless, as names are only read
    // for children of objects.
    n.prefix = prefix_;
    n.key = key_;
    n.key_size = key_size_;
    pending_.push_back(n);
    return true;
  }

  bool Number(Kind kind, double v) {
    Node n;
    n.kind = kind;
    n.number = v;
    return Add(n);
  }

  bool Open(Kind kind) {
    if (open_.size() >= JsonDocument::kMaxDepth) {
      error_ = "values nested deeper than " + std::to_string(JsonDocument::kMaxDepth) + " levels";
      return false;
    }
    open_.push_back({pending_.size(), prefix_, key_, key_size_, kind});
    return true;
  }

  std::string_view KeyOf(const Node& n) const { return {doc_.text_.data() + n.key, n.key_size}; }

  // For [1,[2,3]] the inner list closes first: 2 and 3 go to nodes 0 and 1. The outer list then
  // places 1 at node 2 and the inner list at node 3, and Finish puts the outer list at node 4.
  bool Close() {
    const OpenContainer c = open_.back();
    open_.pop_back();
    const auto begin = pending_.begin() + static_cast<std::ptrdiff_t>(c.base);
    auto end = pending_.end();
    if (c.kind == Kind::kObject) end = SortMembers(begin, end);
    // Taken before the children are placed, and nothing else may be placed in between, or they
    // would not form one block.
    const auto first = static_cast<std::uint32_t>(doc_.nodes_.size());
    for (auto it = begin; it != end; ++it)
      Place(*it);
    Node n;
    n.kind = c.kind;
    n.first = first;
    n.size = static_cast<std::uint32_t>(end - begin);
    // Erases up to the real end, not `end`, so repeated members dropped by SortMembers go too.
    pending_.erase(begin, pending_.end());
    prefix_ = c.prefix;
    key_ = c.key;
    key_size_ = c.key_size;
    return Add(n);
  }

  // Member order by key; of a repeated key the last one stays.
  std::vector<Node>::iterator SortMembers(std::vector<Node>::iterator begin,
                                          std::vector<Node>::iterator end) {
    const auto less = [this](const Node& a, const Node& b) {
      return a.prefix != b.prefix ? a.prefix < b.prefix : JsonDocument::TieLess(KeyOf(a), KeyOf(b));
    };
    const auto not_less = [&less](const Node& a, const Node& b) { return !less(a, b); };
    // The test finds equal neighbours as well as descending ones, so passing it also proves that
    // no key repeats.
    if (std::adjacent_find(begin, end, not_less) == end) return end;  // already strictly sorted
    if (end - begin <= 32) {
      // Insertion sort: stable, and no buffer for the usual small record.
      for (auto it = begin + 1; it != end; ++it) {
        if (!less(*it, *(it - 1))) continue;
        const Node n = *it;
        auto hole = it;
        for (; hole != begin && less(n, *(hole - 1)); --hole)
          *hole = *(hole - 1);
        *hole = n;
      }
    } else {
      // A member's parent is not set before its object is placed: until then it keeps the
      // member's place in the file, which orders a repeated key.
      for (auto it = begin; it != end; ++it)
        it->parent = static_cast<std::uint32_t>(it - begin);
      std::sort(begin, end, [&less](const Node& a, const Node& b) {
        return less(a, b) || (!less(b, a) && a.parent < b.parent);
      });
    }
    // Equal keys are now neighbours in file order and only the last of each run is kept: a=1, b=2,
    // a=3 is sorted to a=1, a=3, b=2 and leaves a=3, b=2.
    auto out = begin;
    for (auto it = begin; it != end; ++it)
      if (it + 1 == end || KeyOf(*it) != KeyOf(*(it + 1))) *out++ = *it;
    return out;
  }

  // Puts a finished value into the document; its children learn their parent.
  std::uint32_t Place(const Node& n) {
    // The copy's own parent is set later, when the container around it is placed; this replaces
    // the temporary position left by the sort.
    const auto at = static_cast<std::uint32_t>(doc_.nodes_.size());
    doc_.nodes_.push_back(n);
    if (n.IsContainer())
      for (std::uint32_t i = 0; i < n.size; ++i)
        doc_.nodes_[n.first + i].parent = at;
    return at;
  }

  // "line L, column C" of a byte position in the text.
  std::string Where(std::size_t position) const {
    const std::string_view before = text_.substr(0, std::min(position, text_.size()));
    const std::size_t line_start = before.rfind('\n');
    const auto line = std::count(before.begin(), before.end(), '\n') + 1;
    const std::size_t column =
        line_start == std::string_view::npos ? before.size() : before.size() - line_start - 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
  }

  // A view read only by Where, so the caller's text has to outlive the builder.
  std::string_view text_;
  JsonDocument doc_;
  std::vector<Node> pending_;
  std::vector<OpenContainer> open_;
  std::uint64_t prefix_ = 0;
  std::uint32_t key_ = 0, key_size_ = 0;
  std::string error_;
};

// One null node, so that Root() is valid on an empty document.
JsonDocument::JsonDocument() : nodes_(1) {}

JsonDocument JsonDocument::Parse(std::string_view text) {
  // Offsets and indices are 32 bits wide and kNone is reserved as "no parent".
  if (text.size() >= kNone) throw SyntaxError("too large");
  JsonBuilder builder(text);
  if (!nlohmann::json::sax_parse(text.data(), text.data() + text.size(), &builder))
    throw SyntaxError(builder.Error());
  return builder.Finish();
}

JsonDocument JsonDocument::FromJson(const nlohmann::json& value) {
  JsonBuilder builder({});
  builder.Walk(value);
  return builder.Finish();
}

const JsonDocument::Node* JsonDocument::Member(const Node& object, std::string_view key) const {
  if (object.kind != Kind::kObject) return nullptr;
  const Node* begin = nodes_.data() + object.first;
  const Node* end = begin + object.size;
  const std::uint64_t prefix = KeyPrefix(key);
  // A short scan compares prefixes first and touches the arena only when they match.
  if (object.size <= 16) {
    for (const Node* m = begin; m != end; ++m)
      if (m->prefix == prefix && TieSame(Key(*m), key)) return m;
    return nullptr;
  }
  // Has to use the same order as SortMembers, or existing members would be missed.
  const Node* it = std::partition_point(begin, end, [&](const Node& m) {
    return m.prefix != prefix ? m.prefix < prefix : TieLess(Key(m), key);
  });
  // The search yields the first member not below the key, which may be a different key or the end.
  return it != end && it->prefix == prefix && TieSame(Key(*it), key) ? it : nullptr;
}

}  // namespace data
