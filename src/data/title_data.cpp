/*
 * Reads the title levels from JSON and answers lookups on them. Load walks lv1 to lv<size> in
 * order, checks each level against the one before and has LoadTitle turn each title's fractions
 * into whole percents. The lookups count levels and titles from 1 and rely on the rising star_need
 * order that Load enforces.
 */
#include "data/title_data.hpp"

#include <cmath>

#include "data/json_reader.hpp"
#include "data/key_set.hpp"

namespace data {

namespace {

int LoadPercent(const JsonReader& fraction) {
  // Rounding absorbs binary error, so 0.15 gives 15, while 0.155 gives 15.5 and is refused. The
  // lower bound keeps 100 + percent at 1 or more, so a positive stat stays positive after scaling.
  const double percent = fraction.Number(-0.99, 1) * 100;
  const double whole = std::round(percent);
  if (std::fabs(percent - whole) > 1e-6) fraction.Fail("must be a whole percent");
  return static_cast<int>(whole);
}

TitleRecord LoadTitle(const JsonReader& r, int level, std::size_t position) {
  RequireKeySet(r, {"title_name", "property"});
  TitleRecord title;
  title.title_name = r.Text("title_name");
  // Positions start at 0 but names at 1: the first title of level 2 must be title_lv2_1, the same
  // pair that Title() takes.
  const std::string expected =
      "title_lv" + std::to_string(level) + "_" + std::to_string(position + 1);
  if (title.title_name != expected) r.At("title_name").Fail("must be " + expected);
  const JsonReader p = r.At("property");
  RequireKeySet(p, {"hp", "speed", "control", "acc", "gold"});
  TitleBonus& b = title.property;
  b.hp = LoadPercent(p.At("hp"));
  b.speed = LoadPercent(p.At("speed"));
  b.control = LoadPercent(p.At("control"));
  b.acc = LoadPercent(p.At("acc"));
  b.gold = LoadPercent(p.At("gold"));
  // Each comparison adds 1 for a non-zero bonus, so hp 5 with gold -10 counts as 2.
  const int set = (b.hp != 0) + (b.speed != 0) + (b.control != 0) + (b.acc != 0) + (b.gold != 0);
  if (set < 1 || set > 2)
    p.Fail("a title changes one or two properties, this one " + std::to_string(set));
  return title;
}

}  // namespace

TitleTable TitleTable::Load(const JsonReader& root) {
  RequireKeySet(root, {"racer_title_data"});
  const JsonReader r = root.At("racer_title_data");
  TitleTable table;
  table.size = RequireCount(r.At("size"), 6);
  for (const auto& key : r.Keys()) {
    if (key == "size" || key == "property_symbol") continue;
    bool level = false;
    for (int n = 1; n <= table.size; ++n)
      level = level || key == "lv" + std::to_string(n);
    if (!level)
      r.At(key).Fail("unknown key (levels are lv1 to lv" + std::to_string(table.size) + ")");
  }
  const JsonReader symbols = r.At("property_symbol");
  RequireKeySet(symbols, {"hp", "speed", "control", "acc", "gold"});
  table.property_symbol = {symbols.Text("hp"), symbols.Text("speed"), symbols.Text("control"),
                           symbols.Text("acc"), symbols.Text("gold")};
  for (int n = 1; n <= table.size; ++n) {
    const JsonReader lv = r.At("lv" + std::to_string(n));
    RequireKeySet(lv, {"star_need", "racer_level_name", "racer_level_icon", "title_content"});
    TitleLevel level;
    level.star_need = lv.Int("star_need", 1, 100000);
    // Without a strict rise, LevelForStars could not take the last match as the highest level.
    if (!table.levels.empty() && level.star_need <= table.levels.back().star_need)
      lv.At("star_need").Fail("must be above the star_need of the level below");
    level.racer_level_name = lv.Text("racer_level_name");
    level.racer_level_icon = lv.Text("racer_level_icon");
    const JsonReader content = lv.At("title_content");
    content.RequireArray();
    if (content.Size() == 0) content.Fail("must offer at least one title");
    for (std::size_t i = 0; i < content.Size(); ++i)
      level.title_content.push_back(LoadTitle(content.At(i), n, i));
    table.levels.push_back(std::move(level));
  }
  return table;
}

int TitleTable::LevelForStars(int stars) const {
  int level = 0;
  // With thresholds 10, 30 and 60, 45 stars pass the first two and give level 2.
  for (std::size_t i = 0; i < levels.size(); ++i)
    if (stars >= levels[i].star_need) level = static_cast<int>(i + 1);
  return level;
}

int TitleTable::TitleCount(int level) const {
  if (level < 1 || level > static_cast<int>(levels.size())) return 0;
  return static_cast<int>(levels[static_cast<std::size_t>(level - 1)].title_content.size());
}

const TitleRecord* TitleTable::Title(int level, int id) const {
  // TitleCount is 0 for a level out of range, so this one test also guards the index into levels.
  // The pointer returned points into this table.
  if (id < 1 || id > TitleCount(level)) return nullptr;
  return &levels[static_cast<std::size_t>(level - 1)]
              .title_content[static_cast<std::size_t>(id - 1)];
}

}  // namespace data
