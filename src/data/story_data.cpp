/*
 * Loads the dialogue of each story level and checks it against the level table in both directions.
 * The first loop rejects dialogue for a level that is unknown or not marked story_talk; the second
 * finds marked levels without dialogue. The level table must therefore be complete before Load
 * runs.
 */
#include "data/story_data.hpp"

#include <charconv>

#include "data/key_set.hpp"

namespace data {

namespace {

// The number must fill the rest of the symbol. "duihua_8" passes, "duihua_9" is out of range, and
// "duihua_3x" fails because parsing stops at the x.
bool IsPortrait(std::string_view symbol) {
  constexpr std::string_view prefix = "duihua_";
  if (symbol.substr(0, prefix.size()) != prefix) return false;
  symbol.remove_prefix(prefix.size());
  int n = 0;
  auto [ptr, ec] = std::from_chars(symbol.data(), symbol.data() + symbol.size(), n);
  return ec == std::errc() && ptr == symbol.data() + symbol.size() && n >= 1 &&
         n <= kStoryPortraitCount;
}

}  // namespace

StoryTable StoryTable::Load(const JsonReader& in, const JsonReader& level_rows,
                            const LevelTable& levels) {
  in.RequireObject();
  StoryTable table;
  for (const std::string& text : in.Keys()) {
    const JsonReader lines = in.At(text);
    const auto key = ParseLevelKey(text);
    // An unparsable key and an unknown level both end as a null row, so one check covers them
    // before key is dereferenced.
    const LevelRow* row = key ? levels.Find(*key) : nullptr;
    if (!row) lines.Fail("not a level key of exl_level_data");
    if (!row->story_talk) lines.Fail("its level row's story_talk is false");
    lines.RequireArray();
    std::vector<StoryLine> out;
    for (std::size_t i = 0; i < lines.Size(); ++i) {
      const JsonReader line = lines.At(i);
      RequireKeySet(line, {"role_id", "talk_id"});
      StoryLine l{line.Text("role_id"), line.Text("talk_id")};
      if (!IsPortrait(l.role_id))
        line.At("role_id").Fail("must be a portrait duihua_1 to duihua_8");
      if (l.talk_id.empty()) line.At("talk_id").Fail("must name a text symbol");
      out.push_back(std::move(l));
    }
    table.lines_.emplace(*key, std::move(out));
  }
  // The error points at the level's story_talk, while its text names the dialogue file.
  for (const auto& [key, row] : levels.Rows())
    if (row.story_talk && !table.lines_.contains(key))
      level_rows.At(LevelKeyText(key))
          .At("story_talk")
          .Fail("is true but " + in.File() + " holds no dialogue for the level");
  return table;
}

const std::vector<StoryLine>* StoryTable::Find(int main, int secondary) const {
  auto it = lines_.find(LevelKey{main, secondary});
  return it == lines_.end() ? nullptr : &it->second;
}

}  // namespace data
