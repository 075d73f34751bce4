// Reading a data file: members in nlohmann-json's order, errors naming file, key path and rule.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/json_reader.hpp"
#include "support/temp_dir.hpp"

namespace {

using data::JsonDocument;
using data::JsonReader;

// Each test gets its own temporary folder, and Parse and the readers built in the tests all use
// the one path from file(), so expected messages can be put together from that path.
class JsonReading : public ::testing::Test {
 protected:
  // Writes the text to a file and parses it as the loaders do.
  JsonDocument Parse(const std::string& text) {
    // The stream is a temporary, destroyed at the end of this statement, so the text is flushed
    // and closed before ParseFile opens the file. Binary mode keeps the bytes exactly as given, so
    // reported columns match the literals.
    std::ofstream(file(), std::ios::binary) << text;
    return JsonReader::ParseFile(file());
  }
  std::string file() const { return (dir_.path() / "table.json").string(); }

  // The message a read throws; "" when it does not throw.
  template <typename Read>
  static std::string Error(Read&& read) {
    // Only DataError is turned into text; an exception of another type escapes and fails the test.
    try {
      read();
    } catch (const data::DataError& e) {
      return e.what();
    }
    return "";
  }

  testing_support::TempDir dir_;
};

TEST_F(JsonReading, MembersAreOrderedAndKeptAsNlohmannJsonKeepsThem) {
  // Keys sharing long prefixes, short keys, a NUL inside a key, repeats, and an object
  // large enough to be sorted another way than a record.
  std::string text =
      R"({"m_playernames": 1, "m_playernameids": 2, "ab": 3, "ab\u0000": 4, "a": 5,)"
      R"( "m_playernames": 6, "": 7, "\u00e9t\u00e9": 8, "m_player": 9, "m_playe": 10,)"
      R"( "big": {)";
  // Rows are written from 40 down to 0, so keeping file order would fail: sorted as text, "row_10"
  // comes before "row_2". Every entry ends in a comma because another row_7 follows the loop.
  for (int i = 40; i >= 0; --i)
    text += "\"row_" + std::to_string(i) + "\": " + std::to_string(i) + ", ";
  // Both repeats change the value's type: row_7 goes from 7 to a list, and "ab" from 3 to an
  // object. A reader that kept the first value would fail the lookups below.
  text += R"("row_7": [1, 2.5, "x", true, null]}, "ab": {"last": true}})";

  const JsonDocument doc = Parse(text);
  const nlohmann::json expected = nlohmann::json::parse(text);
  const JsonReader root(doc, file());

  std::vector<std::string> keys;
  for (auto it = expected.begin(); it != expected.end(); ++it)
    keys.push_back(it.key());
  EXPECT_EQ(root.Keys(), keys);
  ASSERT_EQ(root.Size(), expected.size());
  for (std::size_t i = 0; i < root.Size(); ++i)
    EXPECT_EQ(root.KeyAt(i), keys[i]);
  for (const std::string& key : keys)
    if (expected[key].is_number()) {
      EXPECT_EQ(root.Int(key), expected[key].get<int>()) << key;
    }
  EXPECT_TRUE(root.At("ab").Bool("last"));  // a repeated key keeps its last value
  EXPECT_FALSE(root.Has("m_player_"));

  const JsonReader big = root.At("big");
  std::vector<std::string> big_keys;
  for (auto it = expected["big"].begin(); it != expected["big"].end(); ++it)
    big_keys.push_back(it.key());
  EXPECT_EQ(big.Keys(), big_keys);
  for (int i = 0; i <= 40; ++i)
    if (i != 7) {
      EXPECT_EQ(big.Int("row_" + std::to_string(i)), i);
    }
  const JsonReader row = big.At("row_7");
  EXPECT_EQ(row.Size(), 5u);
  EXPECT_EQ(row.NumberAt(1, 0, 3), 2.5);
  EXPECT_EQ(row.At(2).Text(), "x");
  EXPECT_TRUE(row.At(3).IsBool());
  EXPECT_EQ(row.At(4).Size(), 0u);
}

TEST_F(JsonReading, ErrorsNameTheFileTheKeyPathAndTheRule) {
  // The value of "n" is 2^64 - 1, which would wrap to -1 in a signed integer. As -1 lies within
  // the -5 to 5 asked for below, a range check after the conversion would let it through.
  const JsonDocument doc =
      Parse(R"({"a": {"b": [1, {"c": "x", "n": 18446744073709551615, "w": 3.0}]}, "t": [[0]]})");
  const JsonReader root(doc, file());
  const JsonReader list = root.At("a").At("b");
  const std::string at = file() + ": ";
  EXPECT_EQ(Error([&] { (void)list.At(1).Number("c"); }), at + "a.b[1].c: must be a number");
  EXPECT_EQ(Error([&] { (void)list.At(1).At("d"); }), at + "a.b[1].d: missing");
  EXPECT_EQ(Error([&] { (void)list.At(5); }), at + "a.b[5]: missing");
  EXPECT_EQ(Error([&] { (void)list.IntAt(0, 2, 3); }),
            at + "a.b[0]: must be between 2 and 3, is 1");
  EXPECT_EQ(Error([&] { root.RequireArray(); }), at + "(top): must be a list");
  EXPECT_EQ(Error([&] { root.At("t").At(0).RequireSize(2); }),
            at + "t[0]: must hold 2 entries, holds 1");
  EXPECT_EQ(Error([&] { list.At(1).FailMember("z", "missing: z"); }), at + "a.b[1].z: missing: z");
  // A number too large for any whole number the tables hold is refused, not wrapped.
  EXPECT_EQ(Error([&] { (void)list.At(1).Int("n", -5, 5); }),
            at + "a.b[1].n: must be a whole number");
  // 3.0 is written with a fraction part but has a whole value, so Int accepts it.
  EXPECT_EQ(list.At(1).Int("w", 0, 5), 3);
  // The same entry, 1, made IntAt throw for the range 2 to 3; here it gives a false result
  // instead.
  EXPECT_FALSE(list.TryIntAt(0, 2, 3));
}

TEST_F(JsonReading, MalformedTextIsRefusedWithWhereAndWhy) {
  for (const std::string text :
       {"", "{\"a\": [", "{} x", "{\"a\": \"\\q\"}", "[1,]", "{\"a\" 1}", "[\"\xff\"]"}) {
    SCOPED_TRACE(text);
    std::string expected;
    try {
      const nlohmann::json parsed = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
      // nlohmann-json's reason, without its exception id.
      const std::string what = e.what();
      // Everything before "line " is cut, leaving the position and the reason.
      expected = file() + ": not valid JSON (" + what.substr(what.find("line ")) + ")";
    }
    // If nlohmann-json accepted the text, expected would stay empty and would equal the "" that
    // Error returns when nothing is thrown, so the comparison below could pass without any
    // refusal.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(Error([&] { (void)Parse(text); }), expected);
  }
  // A file that cannot be read names the system's reason.
  EXPECT_EQ(Error([&] { (void)JsonReader::ParseFile(dir_.path() / "none.json"); }),
            (dir_.path() / "none.json").string() + ": cannot be read (No such file or directory)");
  std::filesystem::create_directory(dir_.path() / "folder.json");
  EXPECT_EQ(Error([&] { (void)JsonReader::ParseFile(dir_.path() / "folder.json"); }),
            (dir_.path() / "folder.json").string() + ": cannot be read (it is a folder)");
}

TEST_F(JsonReading, DeepNestingParsesAndNamesItsPath) {
  const std::size_t depth = JsonDocument::kMaxDepth;
  // Exactly kMaxDepth nested lists must still parse; the next test starts one level deeper.
  const JsonDocument doc = Parse(std::string(depth, '[') + std::string(depth, ']'));
  JsonReader r(doc, file());
  for (int i = 0; i < 3; ++i)
    r = r.At(0);
  EXPECT_EQ(Error([&] { (void)r.At(1); }), file() + ": [0][0][0][1]: missing");
}

TEST_F(JsonReading, NestingPastTheBoundIsRefusedNamingIt) {
  const std::string refused = file() + ": not valid JSON (values nested deeper than 128 levels)";
  for (const std::size_t depth : {JsonDocument::kMaxDepth + 1, std::size_t{100000}}) {
    SCOPED_TRACE(depth);
    EXPECT_EQ(Error([&] { (void)Parse(std::string(depth, '[') + std::string(depth, ']')); }),
              refused);
    // With no closing brackets the text is also incomplete, yet the depth message is expected, so
    // the bound has to be checked while lists are being opened.
    EXPECT_EQ(Error([&] { (void)Parse(std::string(depth, '[')); }), refused);
  }
  // One list wrapped kMaxDepth times is kMaxDepth + 1 levels deep, the smallest depth refused.
  // This checks that FromJson keeps the bound for values that never went through the text parser.
  nlohmann::json deep = nlohmann::json::array();
  for (std::size_t i = 0; i < JsonDocument::kMaxDepth; ++i)
    deep = nlohmann::json::array({deep});
  EXPECT_THROW((void)JsonDocument::FromJson(deep), JsonDocument::SyntaxError);
}

TEST_F(JsonReading, ANumberTooLargeIsRefusedAtItsLineAndColumn) {
  EXPECT_EQ(
      Error([&] { (void)Parse("{\n  \"gold\": 1e400\n}"); }),
      file() + ": not valid JSON (line 2, column 15: the number 1e400 is too large to be held)");
}

}  // namespace
